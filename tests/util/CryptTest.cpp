#include "util/Crypt.h"

#include "tests/support/Sandbox.h"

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
    for (const auto& [text, enciphered] : cases)
        EXPECT_EQ(Crypt().encrypt(text), enciphered) << text;

    EXPECT_EQ(Crypt(Crypt::DES_ECB, "Honeycomes later").encryptURL(), "JZFnOxb_GDQ~");
    EXPECT_EQ(Crypt::safeChars("a+b/c=="), "a-b_c~~");
}

TEST_F(Cipher, HasNoKeyOfItsOwn)
{
    EXPECT_THAT([] { Crypt().encrypt("text"); }, FailsWith("[startPages]"));
    settings.setValue("startPages", "key", "7 bytes");
    EXPECT_THAT([] { Crypt().encrypt("text"); }, FailsWith("shorter than 8 bytes"));
}

} // namespace vindemar::test
