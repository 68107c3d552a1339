#include "launch/URLValidation.h"

#include <QtTest>

using namespace trovell;

class URLValidationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void acceptsAndNormalizes()
    {
        const std::pair<QString, QByteArray> cases[]{
            {u"  wiki.local/path?q=1 \n"_qs, "https://wiki.local/path?q=1"},
            {u"\u00a0\u3000wiki.local\u2028\u0085"_qs, "https://wiki.local"},
            {u"HTTPS://wiki.local"_qs, "https://wiki.local"},
            {u"wiki.local:/x"_qs, "https://wiki.local/x"},
            {u"https://me:pa%40ss@wiki.local"_qs, "https://me:pa%40ss@wiki.local"},
            {u"https://[::ffff:1.2.3.4]/"_qs, "https://[::ffff:1.2.3.4]/"},
            {u"https://münchen.example"_qs, "https://xn--mnchen-3ya.example"},
            {u"wiki.local/über uns<1>"_qs, "https://wiki.local/%C3%BCber%20uns%3C1%3E"},
            {u"wiki.local/100%/%zz"_qs, "https://wiki.local/100%25/%25zz"},
            {u"wiki.local/@me?to=@you"_qs, "https://wiki.local/@me?to=@you"},
            {u"wiki.local#a#b"_qs, "https://wiki.local#a%23b"},
            {u"wiki.local?#"_qs, "https://wiki.local?#"},
            {u"https://wiki.local/?to=http://a.b"_qs, "https://wiki.local/?to=http://a.b"}};
        for (const auto& [text, encoded] : cases) {
            const auto url = validatedWebURL(text);
            QVERIFY2(url.has_value(), qPrintable(text));
            QCOMPARE(url->toEncoded(), encoded);
            // What the editor stores and the launcher reads again must stay the same address.
            QCOMPARE(validatedWebURL(url->toString(QUrl::FullyEncoded)).value_or(QUrl()), *url);
        }
    }

    void rejects()
    {
        const auto error = [](const QString& text) { return validatedWebURL(text).error(); };
        QCOMPARE(error(u" \t\r\n\u2003"_qs), URLValidationError::empty);
        for (const QString& text : {u"ftp://wiki.local"_qs, u"wiki.local:80/?to=http://a.b"_qs})
            QCOMPARE(error(text), URLValidationError::unsupportedScheme);
        for (const QString& text :
             {u"ftp://wi ki.local"_qs, u"wiki.local/?to=http://a.b"_qs, u"intranet:8080"_qs,
              u"a.b@intranet"_qs, u"16843009"_qs, u"https://[::1]/"_qs, u"https://"_qs,
              u"https:/wiki.local"_qs, u"http://http://wiki.local"_qs, u"wi%20ki.local"_qs,
              u"wiki%2F.local"_qs, u"a@wiki.local@b.c"_qs, u"https://."_qs, u"wiki..local"_qs,
              u"https://[::ffff:1.2.3.4]x/"_qs, u"wiki.local:65536"_qs, u"wiki.local/a\nb"_qs,
              u"wiki.local/"_qs + QChar(0), u"wiki.local/"_qs + QChar(0xd800)}) {
            QVERIFY2(!validatedWebURL(text).has_value(), qPrintable(text));
            QCOMPARE(error(text), URLValidationError::invalid);
        }
    }
};

QTEST_GUILESS_MAIN(URLValidationTest)
#include "URLValidationTest.moc"
