#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "host/FormateurTexte.h"
#include "host/ModeCommit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Contenu(TMemoryStream& f) {
    return std::string(static_cast<const char*>(f.Memory()), size_t(f.Size()));
}

// A formatter that reads the texts it is given, to check the reading side of the table.
class TLecteurTexte : public TFormateurTexte {
public:
    TLecteurTexte(String ATexte)
        : TFormateurTexte(nullptr, false, nullptr, true, u"", u""), texte(std::move(ATexte)) {}
    int32_t LireTexte(String& AText) override {
        AText = texte;
        return int32_t(texte.size());
    }
    String texte;
};

TEST(FormateurTexte, OneValuePerLineWithThePreambleFirst) {
    TMemoryStream f;
    TFormateurTexte t(TEncoding::UTF8(), false, &f, true, u"P", u"");
    EXPECT_EQ(t.WriteBool(true), 7);
    t.WriteLongInt(12);
    t.WriteString(u"abc");
    t.WriteString(u""); // still a line
    EXPECT_EQ(Contenu(f), "Ptrue\r\n12\r\nabc\r\n\r\n");
}

TEST(FormateurTexte, ValuesAsText) {
    TMemoryStream f;
    TFormateurTexte t(TEncoding::UTF8(), false, &f, true, u"", u"");
    FormatSettings().DecimalSeparator = u','; // the machine's locale does not matter
    t.WriteDouble(1.5);
    t.WriteDateTime(EncodeDateTime(2024, 3, 5, 14, 7, 9, 600));
    t.WriteByte(255);
    t.WriteInt64(-9000000000);
    t.WriteChar(u'é');
    t.WriteGUID(TGUID::Parse("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}"));
    bool b = false;
    t.Write(b);
    t.Write(cCommitInterdit);
    EXPECT_EQ(Contenu(f), "1.5\r\n2024-03-05T14:07:09\r\n255\r\n-9000000000\r\né\r\n"
                          "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}\r\nFalse\r\ncCommitInterdit\r\n");
    TypeModeCommit horsBornes = TypeModeCommit(7);
    EXPECT_THROW(t.Write(horsBornes), ERangeError);
}

TEST(FormateurTexte, SectionsIndent) {
    TMemoryStream f;
    TFormateurTexte t(TEncoding::UTF8(), false, &f, true, u"", u"  ");
    t.BeginWriteSection(u"A");
    t.BeginWriteSection(u"B");
    t.WriteWord(7);
    t.EndWriteSection();
    t.EndWriteSection();
    EXPECT_EQ(t.Indentation(), u"");
    t.EndWriteSection(); // one end too many leaves the indentation empty
    t.WriteWord(8);
    EXPECT_EQ(Contenu(f), "A\r\n  B\r\n    7\r\n8\r\n");
}

TEST(FormateurTexte, ShortWriteFollowsTheStrictRule) {
    const uint8_t octets[4] = {};
    TPointerStream lecture(octets, sizeof octets); // writes nothing
    TFormateurTexte strict(nullptr, false, &lecture, true, u"", u"");
    EXPECT_THROW(strict.WriteString(u"x"), EWriteError);
    TFormateurTexte souple(nullptr, false, &lecture, false, u"", u"");
    EXPECT_EQ(souple.WriteString(u"x"), -1);
}

TEST(FormateurTexte, ReadingConvertsOrRaises) {
    uint8_t octet = 0;
    TLecteurTexte t(u"300");
    EXPECT_THROW(t.ReadByte(octet), EConvertError);
    EXPECT_EQ(octet, 44); // stored before the check

    bool b;
    t.texte = u"vrai";
    EXPECT_THROW(t.ReadBool(b), EConvertError);
    char16_t c;
    t.texte = u"ab";
    EXPECT_THROW(t.ReadChar(c), EConvertError);
    TDateTime d;
    t.texte = u"2024-03";
    EXPECT_THROW(t.ReadDateTime(d), Exception);
    t.texte = u"2024-03-05T14:07:09";
    EXPECT_EQ(t.ReadDateTime(d), 19);
    EXPECT_EQ(FormatDateTime(u"yyyy-mm-dd hh:nn:ss", d), u"2024-03-05 14:07:09");
    double r;
    t.texte = u"1.5";
    t.ReadDouble(r);
    EXPECT_EQ(r, 1.5);
    t.texte = u"1,5";
    EXPECT_THROW(t.ReadDouble(r), EConvertError);

    TypeModeCommit mode = cCommitLocal;
    t.texte = u"CCOMMITDISTANT";
    t.Read(mode);
    EXPECT_EQ(mode, cCommitDistant);
    t.texte = u"cCommitAilleurs";
    EXPECT_THROW(t.Read(mode), ERangeError);

    TFormateurTexte ecrivain(nullptr, false, nullptr, true, u"", u"");
    String s = u"x";
    EXPECT_EQ(ecrivain.ReadString(s), 0); // writes only
    EXPECT_EQ(s, u"");
}

} // namespace
