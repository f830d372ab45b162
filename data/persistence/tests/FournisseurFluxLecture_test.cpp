#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FournisseurFluxLecture.h"
#include "data/persistence/tests/FichierNetBaseEssai.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <unistd.h>

TLX_CLASS_IMPL(TFichierNetBaseEssai)

namespace {

std::string OctetsFlux(TStream* AFlux) {
    std::string octets(size_t(AFlux->Size()), '\0');
    AFlux->SetPosition(0);
    AFlux->Read(octets.data(), int32_t(octets.size()));
    return octets;
}

std::unique_ptr<TFichierReseau> FichierMemoire(const std::string& AOctets) {
    auto flux = std::make_unique<TMemoryStream>();
    flux->Write(AOctets.data(), int32_t(AOctets.size()));
    return std::make_unique<TFichierReseau>(std::move(flux), nullptr, true);
}

TEST(FournisseurFluxLecture, TheLockedFileIsReadThroughAWholeCopyThatIsGivenBack) {
    TFichierNetBaseEssai fichier;
    auto propre = FichierMemoire(std::string("\x00\x01\x02\xFF", 4));
    propre->Stream()->SetPosition(3);
    fichier.FichierReseau = propre.get();

    ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFichiersVerrouilles);
    fournisseur->Preparer(&fichier);
    TFichierReseau* copie = fichier.FichierReseau;
    ASSERT_NE(copie, propre.get());
    EXPECT_EQ(copie->Stream()->Position(), 0);
    EXPECT_EQ(OctetsFlux(copie->Stream()), std::string("\x00\x01\x02\xFF", 4));

    fournisseur->Restaurer(&fichier);
    EXPECT_EQ(fichier.FichierReseau, propre.get());
    // A second restore has nothing to give back.
    fournisseur->Restaurer(&fichier);
    EXPECT_EQ(fichier.FichierReseau, propre.get());
}

// A file on disk is read through its mapped pages: the bytes are the file's from its start,
// whatever the position of the file's own stream, and nothing is copied nor written.
TEST(FournisseurFluxLecture, ALockedFileOnDiskIsReadThroughItsMappedPages) {
    const auto chemin = std::filesystem::temp_directory_path() /
                        ("tlx-fournisseur-" + std::to_string(::getpid()) + ".tlx");
    std::string contenu(3 * 4096 + 17, '\0');
    for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = char(i * 7 + 1);
    std::ofstream(chemin, std::ios::binary).write(contenu.data(), std::streamsize(contenu.size()));
    {
        TFichierNetBaseEssai fichier;
        auto propre = std::make_unique<TFichierReseau>(FromUtf8(chemin.string()), false, false, false, nullptr,
                                                       TModeOuvertureFichier(3));
        propre->Stream()->SetPosition(5);
        fichier.FichierReseau = propre.get();

        ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFichiersVerrouilles);
        fournisseur->Preparer(&fichier);
        TFichierReseau* vue = fichier.FichierReseau;
        ASSERT_NE(vue, propre.get());
        EXPECT_EQ(typeid(*vue->Stream()), typeid(TPointerStream));
        EXPECT_EQ(vue->Stream()->Position(), 0);
        EXPECT_EQ(OctetsFlux(vue->Stream()), contenu);
        EXPECT_EQ(vue->Stream()->Write("x", 1), 0);

        fournisseur->Restaurer(&fichier);
        EXPECT_EQ(fichier.FichierReseau, propre.get());
        EXPECT_EQ(propre->Stream()->Position(), 5);
        // The provider can lend the file again after giving it back.
        fournisseur->Preparer(&fichier);
        EXPECT_EQ(OctetsFlux(fichier.FichierReseau->Stream()), contenu);
        fournisseur->Restaurer(&fichier);
    }
    std::error_code e;
    std::filesystem::remove(chemin, e);
}

TEST(FournisseurFluxLecture, AFileThatHoldsNoOpenFileIsNotLocked) {
    TFichierNetBaseEssai fichier;
    fichier.Nom = u"/bases/Lycee.tlx";
    ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFichiersVerrouilles);
    try {
        fournisseur->Preparer(&fichier);
        FAIL() << "EExceptionLectureFichier expected";
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(e.Message(), u"Fichier /bases/Lycee.tlx non verrouillé");
    }
    EXPECT_EQ(fichier.FichierReseau, nullptr);
}

TEST(FournisseurFluxLecture, AnAgglomeratedStreamIsReadFromItsSizedFormatter) {
    TMemoryStream envoi;
    {
        TMemoryStream base;
        base.Write("BASE", 4);
        TBinaryFormatterWithSize(nullptr, true, &envoi, false).WriteStream(&base);
    }
    envoi.Write("suite", 5);
    envoi.SetPosition(0);
    TBinaryFormatterWithSize formateur(nullptr, true, &envoi, false);

    TFichierNetBaseEssai fichier;
    ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFluxAgglomere(&formateur));
    fournisseur->Preparer(&fichier);
    ASSERT_NE(fichier.FichierReseau, nullptr);
    EXPECT_EQ(OctetsFlux(fichier.FichierReseau->Stream()), "BASE");
    fournisseur->Restaurer(&fichier);
    EXPECT_EQ(fichier.FichierReseau, nullptr);
    // Only the one stream was taken.
    EXPECT_EQ(envoi.Size() - envoi.Position(), 5);
}

// A stream of another class than the memory ones, which lends nothing unless asked to.
class TFluxEssaiPretable : public TMemoryStream, public IFluxPretable {
public:
    explicit TFluxEssaiPretable(bool APrete) : FPrete(APrete) {}
    const void* PreterOctets(int64_t APosition, int64_t ATaille, std::shared_ptr<void>& AGarde) override {
        ++Appels;
        if (!FPrete || APosition + ATaille > Size()) return nullptr;
        AGarde = std::make_shared<int>(0);
        return static_cast<const uint8_t*>(Memory()) + APosition;
    }
    int Appels = 0;

private:
    bool FPrete;
};

// The content is lent in place where the stream allows it (the memory classes, a lending
// stream), else copied; either way the same bytes are read and the stream is left past them.
TEST(FournisseurFluxLecture, AnAgglomeratedStreamIsLentInPlaceWhereItsStreamAllowsIt) {
    struct Cas {
        const char* Nom;
        std::function<std::unique_ptr<TMemoryStream>()> Flux;
        bool Prete;
    };
    const std::vector<Cas> cas = {
        {"memory", [] { return std::make_unique<TMemoryStream>(); }, true},
        {"lending", [] { return std::make_unique<TFluxEssaiPretable>(true); }, true},
        {"refusing", [] { return std::make_unique<TFluxEssaiPretable>(false); }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto envoi = c.Flux();
        envoi->Write("xy", 2);
        {
            TMemoryStream base;
            base.Write("BASE", 4);
            TBinaryFormatterWithSize(nullptr, true, envoi.get(), false).WriteStream(&base);
        }
        envoi->Write("suite", 5);
        envoi->SetPosition(2);
        TBinaryFormatterWithSize formateur(nullptr, true, envoi.get(), false);
        TFichierNetBaseEssai fichier;
        ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFluxAgglomere(&formateur));
        fournisseur->Preparer(&fichier);
        TStream* lu = fichier.FichierReseau->Stream();
        EXPECT_EQ(lu->Position(), 0);
        EXPECT_EQ(OctetsFlux(lu), "BASE");
        const auto* memoire = static_cast<const uint8_t*>(envoi->Memory());
        EXPECT_EQ(static_cast<TCustomMemoryStream*>(lu)->Memory() == memoire + 6, c.Prete);
        EXPECT_EQ(envoi->Position(), 10);
        fournisseur->Restaurer(&fichier);
        if (auto* pretable = dynamic_cast<TFluxEssaiPretable*>(envoi.get())) { EXPECT_EQ(pretable->Appels, 1); }
    }
}

// A size prefix beyond the stream's end is refused as the copy always refused it, with
// nothing lent; an empty content is not lent either.
TEST(FournisseurFluxLecture, AnAgglomeratedStreamCutShortIsRefused) {
    TMemoryStream envoi;
    const int32_t annonce = 100;
    envoi.Write(&annonce, 4);
    envoi.Write("BASE", 4);
    envoi.SetPosition(0);
    TBinaryFormatterWithSize formateur(nullptr, true, &envoi, false);
    TFichierNetBaseEssai fichier;
    ComPtr<IFournisseurFluxLecture> fournisseur(new TFournisseurFluxLectureFluxAgglomere(&formateur));
    EXPECT_THROW(fournisseur->Preparer(&fichier), EReadError);
    EXPECT_EQ(fichier.FichierReseau, nullptr);
}

} // namespace
