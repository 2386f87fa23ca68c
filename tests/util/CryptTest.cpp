/*
 * Checks the cipher against OpenSSL's DES in ECB mode, first with stored answers and then with the
 * openssl program run alongside. The key comes from the startPages settings unless the constructor
 * is given one, so a test has to set it before it enciphers.
 */
#include "util/Crypt.h"

#include "tests/support/Sandbox.h"

#include <QProcess>

namespace vindemar::test {

using Cipher = Sandbox;

// From: printf TEXT | openssl enc -des-ecb -provider legacy -provider default -K 486f6e6579636f6d -base64
TEST_F(Cipher, AgreesWithOpenSsl)
{
    settings.setValue("startPages", "key", "Honeycomb");
    const std::pair<QString, QString> cases[] = {
        {"", "JZFnOxb/GDQ="},
        {"1234567", "tEmjsB05a6U="},
        {"ABCDEFGHABCDEFGH", "1NjWoFZr4mPU2NagVmviYyWRZzsW/xg0"},
        {"prefix=Demo&userName=Zoë&course=12", "nagWX3Wn0AUL1Fo1teOH0Ol/QB96j5pBNENPDo7Zoqrtyq0VvTIs7A=="},
    };
    for (const auto& [text, enciphered] : cases) {
        EXPECT_EQ(Crypt().encrypt(text), enciphered) << text;
        EXPECT_EQ(Crypt().decryptURL(Crypt::safeChars(enciphered)), text) << text;
    }
    EXPECT_THAT([] { Crypt(Crypt::DES_ECB, "Beeswax!").decryptURL("JZFnOxb_GDQ~"); },
                FailsWith("another key"));
    // Two characters short, the text holds only seven whole bytes, which is less than one block of
    // eight.
    EXPECT_THAT([] { Crypt().decryptURL("JZFnOxb_GD"); }, FailsWith("not enciphered"));

    // Only the first eight bytes of a key count, so this one, which also begins with "Honeycom",
    // gives the same answer as "Honeycomb".
    EXPECT_EQ(Crypt(Crypt::DES_ECB, "Honeycomes later").encryptURL(), "JZFnOxb_GDQ~");
    EXPECT_EQ(Crypt::safeChars("a+b/c=="), "a-b_c~~");
}

// The key's eighth byte falls inside a letter, and the texts cover each padding length.
TEST_F(Cipher, AgreesWithOpenSslRunNow)
{
    const QString key = "Zoë’s honey key";
    settings.setValue("startPages", "key", key);
    const auto openSsl = [&key](const QString& text) {
        QProcess process;
        // The key is cut by bytes: "Zoë’s" is five characters but already eight bytes in UTF-8.
        // With -A the Base64 comes on one line.
        process.start("openssl", {"enc", "-des-ecb", "-provider", "legacy", "-provider", "default", "-K",
                                  key.toUtf8().first(8).toHex(), "-base64", "-A"});
        process.write(text.toUtf8());
        // openssl reads until its input ends, so without this it would wait for more.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished()) << process.errorString().toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromLatin1(process.readAllStandardOutput());
    };

    const QString query = "userName=Zoë&startingPoint=ex:1001.7";
    // Lengths are in characters. As "ë" takes two bytes, 15 characters fill exactly two blocks.
    for (const qsizetype length : {0, 1, 7, 8, 9, 15, 16, 17, 36})
        EXPECT_EQ(Crypt().encrypt(query.left(length)), openSsl(query.left(length))) << length;
}

TEST_F(Cipher, HasNoKeyOfItsOwn)
{
    EXPECT_THAT([] { Crypt().encrypt("text"); }, FailsWith("[startPages]"));
    settings.setValue("startPages", "key", "7 bytes");
    EXPECT_THAT([] { Crypt().encrypt("text"); }, FailsWith("shorter than 8 bytes"));
}

} // namespace vindemar::test
