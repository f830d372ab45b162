#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(TCustomMemoryStream& s) {
    const auto* p = static_cast<const uint8_t*>(s.Memory());
    return {p, p + s.Size()};
}

std::vector<uint8_t> Sequence(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 7 + i / 251);
    return v;
}

TEST(MemoryStream, WritePastTheEndFillsTheGapWithZeros) {
    TMemoryStream s;
    EXPECT_EQ(s.Memory(), nullptr);
    s.WriteBuffer("ab", 2);
    EXPECT_EQ(s.Seek(3, soCurrent), 5);
    EXPECT_EQ(s.Size(), 2); // seeking alone does not grow
    s.WriteBuffer("z", 1);
    EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{'a', 'b', 0, 0, 0, 'z'}));
    EXPECT_EQ(s.Position(), 6);

    s.SetPosition(1);
    s.WriteBuffer("XY", 2); // overwrites, size unchanged
    EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{'a', 'X', 'Y', 0, 0, 'z'}));
    EXPECT_EQ(s.Seek(-2, soEnd), 4);
}

// A stream's first block may be one that an earlier stream of the thread let go, full of its
// bytes: none of them shows through a gap, a grown size or a stream cleared and written again.
TEST(MemoryStream, ABlockTakenAgainShowsNoneOfItsFormerBytes) {
    const std::vector<uint8_t> ancien(0x2000, 0xAB);
    const auto salir = [&] {
        TMemoryStream s;
        s.WriteBuffer(ancien.data(), int32_t(ancien.size()));
    };
    salir();
    {
        TMemoryStream s;
        s.SetPosition(4);
        s.WriteBuffer("z", 1);
        EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{0, 0, 0, 0, 'z'}));
    }
    salir();
    {
        TMemoryStream s;
        s.SetSize(6);
        EXPECT_EQ(Bytes(s), std::vector<uint8_t>(6, 0));
        s.Clear();
        EXPECT_EQ(s.Memory(), nullptr);
        salir();
        s.SetPosition(2);
        s.WriteBuffer("ab", 2);
        EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{0, 0, 'a', 'b'}));
    }
    {
        // Emptied with its room kept: the room still holds the former bytes.
        TMemoryStream s;
        s.WriteBuffer(ancien.data(), int32_t(ancien.size()));
        const void* bloc = s.Memory();
        s.Vider();
        EXPECT_EQ(s.Size(), 0);
        EXPECT_EQ(s.Position(), 0);
        EXPECT_EQ(s.Memory(), bloc);
        s.SetPosition(3);
        s.WriteBuffer("z", 1);
        EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{0, 0, 0, 'z'}));
        s.Vider();
        s.SetSize(5);
        EXPECT_EQ(Bytes(s), std::vector<uint8_t>(5, 0));
        EXPECT_EQ(s.Memory(), bloc);
    }
    // More streams alive at once than a thread keeps spares: each its own block.
    std::vector<std::unique_ptr<TMemoryStream>> flux;
    for (int i = 0; i < 20; ++i) {
        flux.push_back(std::make_unique<TMemoryStream>());
        const auto octet = uint8_t(i);
        flux.back()->WriteBuffer(&octet, 1);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Bytes(*flux[size_t(i)]), std::vector<uint8_t>{uint8_t(i)});
}

TEST(MemoryStream, ReadStopsAtTheEnd) {
    TMemoryStream s;
    s.WriteBuffer("abcd", 4);
    char buf[8] = {};
    s.SetPosition(1);
    EXPECT_EQ(s.Read(buf, 8), 3);
    EXPECT_EQ(std::string(buf, 3), "bcd");
    EXPECT_EQ(s.Read(buf, 8), 0);
    s.SetPosition(10);
    EXPECT_EQ(s.Read(buf, 1), 0);
    s.SetPosition(0);
    EXPECT_EQ(s.Read(buf, -1), 0);
    EXPECT_EQ(s.Write(buf, -1), 0);
    EXPECT_EQ(s.Position(), 0);

    try {
        s.ReadBuffer(buf, 5);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
}

// A long run of small writes grows the block geometrically (a few dozen reallocations for
// 16 MiB, not one per 8 KiB) and never holds more than half again the bytes written.
TEST(MemoryStream, ManySmallWritesGrowTheBlockGeometrically) {
    TMemoryStream s;
    const std::vector<uint8_t> piece(100, 7);
    std::vector<int64_t> capacites;
    while (s.Size() < (16 << 20)) {
        s.WriteBuffer(piece.data(), int32_t(piece.size()));
        if (capacites.empty() || capacites.back() != s.Capacity()) capacites.push_back(s.Capacity());
    }
    EXPECT_LT(capacites.size(), 40u);
    EXPECT_LE(s.Capacity(), s.Size() + s.Size() / 2 + 0x2000);
}

TEST(MemoryStream, CapacityGrowsInBlocksOf8KiB) {
    TMemoryStream s;
    s.WriteBuffer("a", 1);
    EXPECT_EQ(s.Capacity(), 0x2000);
    std::vector<uint8_t> big(0x2000);
    s.WriteBuffer(big.data(), int32_t(big.size()));
    EXPECT_EQ(s.Capacity(), 0x4000);
    s.SetSize(10);
    EXPECT_EQ(s.Capacity(), 0x2000);
    s.Clear();
    EXPECT_EQ(s.Capacity(), 0);
    EXPECT_EQ(s.Memory(), nullptr);
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

TEST(MemoryStream, ReservedRoomTakesWritesWithoutGrowing) {
    TMemoryStream s;
    s.WriteBuffer("abc", 3);
    s.Reserver(1 << 20);
    const int64_t capacite = s.Capacity();
    EXPECT_GE(capacite, 1 << 20);
    EXPECT_EQ(s.Size(), 3);
    EXPECT_EQ(std::memcmp(s.Memory(), "abc", 3), 0);
    const std::vector<uint8_t> piece((1 << 20) - 3, 7);
    s.WriteBuffer(piece.data(), int32_t(piece.size()));
    EXPECT_EQ(s.Capacity(), capacite);
    s.Reserver(10); // less than it has: nothing given back
    EXPECT_EQ(s.Capacity(), capacite);
    EXPECT_EQ(s.Size(), 1 << 20);
}

TEST(MemoryStream, SetSizeKeepsThePositionWhileItFits) {
    TMemoryStream s;
    s.WriteBuffer("abcdef", 6);
    s.SetPosition(2);
    s.SetSize(4);
    EXPECT_EQ(s.Position(), 2);
    s.SetSize(8); // grows with zeros
    EXPECT_EQ(Bytes(s), (std::vector<uint8_t>{'a', 'b', 'c', 'd', 0, 0, 0, 0}));
    s.SetPosition(7);
    s.SetSize(3);
    EXPECT_EQ(s.Position(), 3);
    s.SetSize(-1); // ignored
    EXPECT_EQ(s.Size(), 3);
}

TEST(MemoryStream, LoadAndSaveTheWholeContent) {
    const auto data = Sequence(1000);
    TPointerStream source(data.data(), int64_t(data.size()));
    source.SetPosition(600);
    TMemoryStream s;
    s.SetPosition(50);
    s.LoadFromStream(source);
    EXPECT_EQ(Bytes(s), data);
    EXPECT_EQ(s.Position(), 0);

    s.SetPosition(999);
    TMemoryStream copy;
    s.SaveToStream(copy);
    EXPECT_EQ(Bytes(copy), data);
}

TEST(PointerStream, IsAReadOnlyView) {
    const char text[] = "vue";
    TPointerStream s(text, 3);
    char buf[3];
    s.ReadBuffer(buf, 3);
    EXPECT_EQ(std::string(buf, 3), "vue");
    s.SetPosition(0);
    EXPECT_EQ(s.Write("x", 1), 0);
    s.SetSize(0); // not resizable: nothing happens
    EXPECT_EQ(s.Size(), 3);
    try {
        s.WriteBuffer("x", 1);
        FAIL();
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
    }
}

TEST(Stream, CopyFrom) {
    // Larger than the copy buffer, so that several chunks go through.
    const auto data = Sequence(200000);
    TPointerStream source(data.data(), int64_t(data.size()));

    TMemoryStream whole;
    source.SetPosition(123);
    EXPECT_EQ(whole.CopyFrom(source, 0), int64_t(data.size()));
    EXPECT_EQ(Bytes(whole), data);

    TMemoryStream part;
    source.SetPosition(100);
    EXPECT_EQ(part.CopyFrom(source, 150000), 150000);
    EXPECT_EQ(Bytes(part), std::vector<uint8_t>(data.begin() + 100, data.begin() + 150100));
    EXPECT_EQ(source.Position(), 150100);

    EXPECT_THROW(part.CopyFrom(source, 60000), EReadError);
    EXPECT_EQ(part.CopyFrom(source, -1), 0);
}

class FileStream : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tlx-streams-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    String Name(const char* leaf) { return FromUtf8((dir / leaf).string()); }

    fs::path dir;
};

TEST_F(FileStream, SaveAndLoadUnderAUtf8Name) {
    const String name = Name("élève.bin");
    const auto data = Sequence(20000);
    TMemoryStream s;
    s.WriteBuffer(data.data(), int32_t(data.size()));
    s.SaveToFile(name);
    EXPECT_TRUE(fs::exists(dir / "élève.bin"));

    TMemoryStream loaded;
    loaded.LoadFromFile(name);
    EXPECT_EQ(Bytes(loaded), data);
    EXPECT_EQ(loaded.Position(), 0);
}

TEST_F(FileStream, ReadWriteSeekAndSize) {
    TFileStream f(Name("f.bin"), fmCreate);
    EXPECT_EQ(f.FileName(), Name("f.bin"));
    f.WriteBuffer("abcdef", 6);
    EXPECT_EQ(f.Size(), 6);
    EXPECT_EQ(f.Position(), 6); // Size() puts the position back

    f.SetPosition(8);
    f.WriteBuffer("z", 1);
    f.SetPosition(0);
    char buf[16];
    EXPECT_EQ(f.Read(buf, 16), 9);
    EXPECT_EQ(std::string(buf, 9), std::string("abcdef\0\0z", 9));

    f.SetPosition(1);
    f.SetSize(3); // the position goes to the new end
    EXPECT_EQ(f.Size(), 3);
    EXPECT_EQ(f.Position(), 3);
    f.Flush();
}

TEST_F(FileStream, CreateTruncates) {
    {
        TFileStream f(Name("f.bin"), fmCreate);
        f.WriteBuffer("ancien", 6);
    }
    TFileStream f(Name("f.bin"), fmCreate);
    EXPECT_EQ(f.Size(), 0);
}

TEST_F(FileStream, ReadOnlyStreamRefusesWrites) {
    { TFileStream(Name("f.bin"), fmCreate).WriteBuffer("abc", 3); }
    TFileStream f(Name("f.bin"), fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(f.Write("x", 1), 0);
    EXPECT_THROW(f.WriteBuffer("x", 1), EWriteError);
    EXPECT_THROW(f.SetSize(0), EStreamError);
    EXPECT_EQ(f.Size(), 3);
}

TEST_F(FileStream, FailuresNameTheFileAndTheOsReason) {
    const String absent = Name("absent.bin");
    try {
        TFileStream f(absent, fmOpenRead);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(),
                  Format(u"Impossible d'ouvrir le fichier \"%s\". %s", absent, SysErrorMessage(ENOENT)));
    }
    const String deep = Name("manque/f.bin");
    try {
        TFileStream f(deep, fmCreate);
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(),
                  Format(u"Impossible de créer le fichier \"%s\". %s", deep, SysErrorMessage(ENOENT)));
    }
    { TFileStream(Name("f.bin"), fmCreate); }
    EXPECT_THROW(TFileStream(Name("f.bin"), fmOpenReadWrite | 0x0050), EFOpenError);
    EXPECT_THROW(TFileStream(Name("f.bin"), 0x0003), EFOpenError);
}

TEST_F(FileStream, ShareModes) {
    const String name = Name("f.bin");
    struct Cas {
        uint16_t first, second;
        bool granted;
    } cas[] = {
        {fmCreate, fmOpenRead | fmShareDenyNone, false}, // fmCreate alone is exclusive
        {fmCreate | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, true},
        {fmCreate | fmShareDenyWrite, fmOpenWrite | fmShareDenyNone, false},
        {fmOpenRead | fmShareCompat, fmOpenRead | fmShareDenyNone, false},
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyWrite, true},
        {fmOpenRead | fmShareDenyNone, fmOpenReadWrite | fmShareDenyNone, true},
        {fmOpenReadWrite | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, false},
        {fmOpenWrite | fmShareDenyRead, fmOpenRead | fmShareDenyNone, false},
        {fmOpenRead | fmShareDenyNone, fmCreate | fmShareDenyNone, true},
    };
    { TFileStream(name, fmCreate); }
    for (const auto& c : cas) {
        SCOPED_TRACE(&c - cas);
        TFileStream first(name, c.first);
        if (c.granted) {
            EXPECT_NO_THROW(TFileStream(name, c.second));
        } else {
            EXPECT_THROW(TFileStream(name, c.second), EFOpenError);
        }
    }
}

TEST(HandleStream, LeavesTheDescriptorOpen) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        THandleStream out(fds[1]);
        out.WriteBuffer("tube", 4);
    }
    THandleStream in(fds[0]);
    char buf[4];
    in.ReadBuffer(buf, 4);
    EXPECT_EQ(std::string(buf, 4), "tube");
    EXPECT_NE(fcntl(fds[1], F_GETFD), -1); // still open
    close(fds[0]);
    close(fds[1]);
}

} // namespace
