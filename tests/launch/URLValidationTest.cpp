// SPDX-License-Identifier: MIT

#include "launch/URLValidation.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using namespace trovell;

class URLValidationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void acceptsAndNormalizes()
    {
        const std::pair<QString, QByteArray> cases[]{
            {u"  wiki.local/path?q=1 \n"_s, "https://wiki.local/path?q=1"},
            {u"\u00a0\u3000wiki.local\u2028\u0085"_s, "https://wiki.local"},
            {u"HTTPS://wiki.local"_s, "https://wiki.local"},
            {u"wiki.local:/x"_s, "https://wiki.local/x"},
            {u"https://me:pa%40ss@wiki.local"_s, "https://me:pa%40ss@wiki.local"},
            {u"https://[::ffff:1.2.3.4]/"_s, "https://[::ffff:1.2.3.4]/"},
            {u"https://münchen.example"_s, "https://xn--mnchen-3ya.example"},
            {u"wiki.local/über uns<1>"_s, "https://wiki.local/%C3%BCber%20uns%3C1%3E"},
            {u"wiki.local/100%/%zz"_s, "https://wiki.local/100%25/%25zz"},
            {u"wiki.local/@me?to=@you"_s, "https://wiki.local/@me?to=@you"},
            {u"wiki.local#a#b"_s, "https://wiki.local#a%23b"},
            {u"wiki.local?#"_s, "https://wiki.local?#"},
            {u"https://wiki.local/?to=http://a.b"_s, "https://wiki.local/?to=http://a.b"}};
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
        QCOMPARE(error(u" \t\r\n\u2003"_s), URLValidationError::empty);
        for (const QString& text : {u"ftp://wiki.local"_s, u"wiki.local:80/?to=http://a.b"_s})
            QCOMPARE(error(text), URLValidationError::unsupportedScheme);
        for (const QString& text :
             {u"ftp://wi ki.local"_s, u"wiki.local/?to=http://a.b"_s, u"intranet:8080"_s,
              u"a.b@intranet"_s, u"16843009"_s, u"https://[::1]/"_s, u"https://"_s,
              u"https:/wiki.local"_s, u"http://http://wiki.local"_s, u"wi%20ki.local"_s,
              u"wiki%2F.local"_s, u"a@wiki.local@b.c"_s, u"https://."_s, u"wiki..local"_s,
              u"https://[::ffff:1.2.3.4]x/"_s, u"wiki.local:65536"_s, u"wiki.local/a\nb"_s,
              u"wiki.local/"_s + QChar(0), u"wiki.local/"_s + QChar(0xd800)}) {
            QVERIFY2(!validatedWebURL(text).has_value(), qPrintable(text));
            QCOMPARE(error(text), URLValidationError::invalid);
        }
    }
};

QTEST_GUILESS_MAIN(URLValidationTest)
#include "URLValidationTest.moc"
