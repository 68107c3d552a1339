#include "launch/URLValidation.h"

#include <QTest>

using namespace trovell;

class URLValidationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void acceptsAndNormalizes_data();
    void acceptsAndNormalizes();
    void rejects_data();
    void rejects();
};

void URLValidationTest::acceptsAndNormalizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");

    const auto accept = [](const char* name, const QString& text, const char* encoded) {
        QTest::newRow(name) << text << QByteArray(encoded);
    };
    accept("no scheme", u"wiki.local"_qs, "https://wiki.local");
    accept("trimmed", u"  wiki.local/path?q=1 \n"_qs, "https://wiki.local/path?q=1");
    accept("Unicode white space", u"\u00a0\u3000wiki.local\u2028\u0085"_qs, "https://wiki.local");
    accept("capital scheme", u"HTTPS://wiki.local"_qs, "https://wiki.local");
    accept("port", u"wiki.local:8080/x"_qs, "https://wiki.local:8080/x");
    accept("empty port", u"wiki.local:/x"_qs, "https://wiki.local/x");
    accept("user", u"https://me:pa%40ss@wiki.local"_qs, "https://me:pa%40ss@wiki.local");
    accept("dotted IPv6", u"https://[::ffff:1.2.3.4]/"_qs, "https://[::ffff:1.2.3.4]/");
    accept("international host", u"https://münchen.example"_qs, "https://xn--mnchen-3ya.example");
    accept("ideographic dot", u"wiki。local"_qs, "https://wiki.local");
    accept("path to encode", u"wiki.local/über uns<1>"_qs,
           "https://wiki.local/%C3%BCber%20uns%3C1%3E");
    accept("stray percent", u"wiki.local/100%/%zz"_qs, "https://wiki.local/100%25/%25zz");
    accept("at sign behind the host", u"wiki.local/@me?to=@you"_qs,
           "https://wiki.local/@me?to=@you");
    accept("second number sign", u"wiki.local#a#b"_qs, "https://wiki.local#a%23b");
    accept("empty query and fragment", u"wiki.local?#"_qs, "https://wiki.local?#");
    accept("address in the query", u"https://wiki.local/?to=http://a.b"_qs,
           "https://wiki.local/?to=http://a.b");
}

void URLValidationTest::acceptsAndNormalizes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    const auto url = validatedWebURL(text);
    QVERIFY(url.has_value());
    QCOMPARE(url->toEncoded(), encoded);
    // What the editor stores and the launcher reads again must stay the same address.
    const auto again = validatedWebURL(url->toString(QUrl::FullyEncoded));
    QVERIFY(again.has_value());
    QCOMPARE(*again, *url);
}

void URLValidationTest::rejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<URLValidationError>("error");

    const auto reject = [](const char* name, const QString& text,
                           URLValidationError error = URLValidationError::invalid) {
        QTest::newRow(name) << text << error;
    };
    reject("white space", u" \t\r\n\u2003"_qs, URLValidationError::empty);
    reject("ftp", u"ftp://wiki.local"_qs, URLValidationError::unsupportedScheme);
    reject("no host, other scheme", u"ftp://"_qs, URLValidationError::unsupportedScheme);
    reject("host taken for a scheme", u"wiki.local:80/?to=http://a.b"_qs,
           URLValidationError::unsupportedScheme);
    reject("other scheme, malformed", u"ftp://wi ki.local"_qs);
    reject("no scheme in front of a query", u"wiki.local/?to=http://a.b"_qs);
    reject("no dot", u"intranet:8080"_qs);
    reject("dot in the user only", u"a.b@intranet"_qs);
    reject("number as host", u"16843009"_qs);
    reject("IPv6", u"https://[::1]/"_qs);
    reject("no host", u"https://"_qs);
    reject("no host but a path", u"https:///wiki.local"_qs);
    reject("one slash", u"https:/wiki.local"_qs);
    reject("scheme twice", u"http://http://wiki.local"_qs);
    reject("space in the host", u"wi ki.local"_qs);
    reject("escaped space in the host", u"wi%20ki.local"_qs);
    reject("escaped slash in the host", u"wiki%2F.local"_qs);
    reject("two at signs", u"a@wiki.local@b.c"_qs);
    reject("only a dot", u"https://."_qs);
    reject("empty label", u"wiki..local"_qs);
    reject("text behind the bracket", u"https://[::ffff:1.2.3.4]x/"_qs);
    reject("port too large", u"wiki.local:65536"_qs);
    reject("negative port", u"wiki.local:-1"_qs);
    reject("line break inside", u"wiki.local/a\nb"_qs);
    reject("zero character", u"wiki.local/"_qs + QChar(0));
    reject("half a character", u"wiki.local/"_qs + QChar(0xd800));
}

void URLValidationTest::rejects()
{
    QFETCH(QString, text);
    QFETCH(URLValidationError, error);
    const auto url = validatedWebURL(text);
    QVERIFY2(!url.has_value(), qPrintable(url.value_or(QUrl()).toString()));
    QCOMPARE(url.error(), error);
}

QTEST_GUILESS_MAIN(URLValidationTest)
#include "URLValidationTest.moc"
