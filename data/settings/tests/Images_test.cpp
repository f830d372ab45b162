#include "data/settings/ConversionImages.h"
#include "data/settings/Images.h"
#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Pictures go through the coding module, loaded on the first of them: sizes, conversions
// between the two formats, and bytes that are no picture.
TEST(Images, PicturesAreCodedThroughTheModule) {
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    bitmap.Remplir(5, 3, 0x336699);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 3);
    ASSERT_GE(bitmap.Octets().size(), size_t(2));
    EXPECT_EQ(bitmap.Octets()[0], 'B');
    EXPECT_EQ(bitmap.Octets()[1], 'M');

    TJPEGImage jpeg;
    jpeg.Assign(bitmap);
    EXPECT_EQ(jpeg.Width(), 5);
    EXPECT_EQ(jpeg.Height(), 3);
    ASSERT_GE(jpeg.Octets().size(), size_t(2));
    EXPECT_EQ(jpeg.Octets()[0], 0xFF);
    EXPECT_EQ(jpeg.Octets()[1], 0xD8);
    EXPECT_EQ(ImageEnJPEG(bitmap.Octets(), "BMP", 90).Height(), 3);

    TMemoryStream flux;
    flux.WriteBuffer("pas une image", 13);
    flux.SetPosition(0);
    EXPECT_THROW(jpeg.LoadFromStream(flux), EInvalidGraphic);
    EXPECT_EQ(jpeg.Width(), 5); // unchanged
    EXPECT_THROW(ImageEnJPEG(TBytes{1, 2, 3}, "BMP", 90), EInvalidGraphic);
}

// Code is loaded only from a regular file that nobody but its owner may write.
TEST(Images, AModuleFileIsLoadedOnlyWhenNobodyElseMayWriteIt) {
    const fs::path dossier = fs::temp_directory_path() / ("tlx-module-" + std::to_string(getpid()));
    fs::create_directories(dossier);
    const fs::path fichier = dossier / "module.so";
    std::ofstream(fichier) << "x";
    const struct {
        mode_t Mode;
        bool Sur;
    } cas[] = {{0755, true}, {0600, true}, {0775, false}, {0757, false}, {0644, true}, {0646, false}};
    for (const auto& c : cas) {
        chmod(fichier.c_str(), c.Mode);
        EXPECT_EQ(FichierModuleSur(fichier.string()), c.Sur) << std::oct << c.Mode;
    }
    EXPECT_FALSE(FichierModuleSur(dossier.string()));
    EXPECT_FALSE(FichierModuleSur((dossier / "absent.so").string()));
    fs::remove_all(dossier);
}

} // namespace
