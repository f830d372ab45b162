#include "storage/EcrivainImage.h"

#include "platform/ProgressiveReplacement.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class EcrivainImageEssai : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx-ecrivain-image-" + std::to_string(getpid()));
        fs::remove_all(FDossier);
        fs::create_directories(FDossier);
        FFichier = (FDossier / "base.tlx").string();
        std::ofstream(FFichier, std::ios::binary) << "ancien";
    }
    void TearDown() override { fs::remove_all(FDossier); }
    std::string Contenu() const {
        std::ifstream in(FFichier, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path FDossier;
    std::string FFichier;
};

} // namespace

// Pieces of every size (empty, growing past the buffers, a byte) land at their offsets, the
// buffers reused while the thread writes, and only the commit puts them in the file's place.
TEST_F(EcrivainImageEssai, PiecesLandAtTheirOffsetsWhateverTheirSizes) {
    platform::ProgressiveReplacement nouveau;
    ASSERT_TRUE(nouveau.Open(FFichier, 0600));
    std::string attendu;
    {
        TEcrivainImage ecrivain(nouveau);
        const size_t tailles[] = {3, 0, 70000, 5, 1 << 20, 1, 4096, 200000, 2};
        for (size_t i = 0; i < std::size(tailles); ++i) {
            std::string morceau(tailles[i], '\0');
            for (size_t j = 0; j < morceau.size(); ++j) morceau[j] = char('a' + (i * 7 + j) % 26);
            ASSERT_TRUE(ecrivain.Confier(reinterpret_cast<const uint8_t*>(morceau.data()), morceau.size(),
                                         int64_t(attendu.size())));
            attendu += morceau;
        }
        EXPECT_TRUE(ecrivain.Terminer());
        EXPECT_EQ(Contenu(), "ancien");
    }
    ASSERT_TRUE(nouveau.Commit());
    EXPECT_EQ(Contenu(), attendu);
}

// A piece that cannot be written fails the end with the write's errno, and every piece after it
// is refused; the file stays the old one.
TEST_F(EcrivainImageEssai, AFailedPieceFailsTheEndWithItsErrnoAndRefusesWhatFollows) {
    platform::ProgressiveReplacement nouveau; // never opened: each write fails (EBADF)
    TEcrivainImage ecrivain(nouveau);
    const uint8_t octets[4] = {1, 2, 3, 4};
    ASSERT_TRUE(ecrivain.Confier(octets, 4, 0));
    errno = 0;
    EXPECT_FALSE(ecrivain.Terminer());
    EXPECT_EQ(errno, EBADF);
    errno = 0;
    EXPECT_FALSE(ecrivain.Confier(octets, 4, 4));
    EXPECT_EQ(errno, EBADF);
    EXPECT_FALSE(ecrivain.Terminer());
    EXPECT_EQ(Contenu(), "ancien");
}
