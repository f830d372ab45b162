#include "storage/CompactageNetBase.h"

#include "data/persistence/ExceptionNet.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Erreur.h"
#include "host/CmdLine.h"
#include "host/ParametresProcessus.h"
#include "platform/ConfinedFiles.h"
#include "platform/FileSystem.h"
#include "platform/SharedLibraries.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

TLX_CLASS_IMPL(TCompactageNetBase)

using namespace compactage_messages;

namespace {

using TVersionEstGeree = uint32_t (*)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t);
using TConvertir = int32_t (*)(const void*, uint32_t, uint32_t, void**, uint32_t*);
using TLibererMemoire = void (*)(void*);

constexpr const char* SPrefixeConvertisseur = "ConvBase";
constexpr const char* SSuffixeConvertisseur = ".so";

// A loaded library, unloaded when it goes.
struct TBibliothequeConversion {
    void* Poignee = nullptr;
    explicit TBibliothequeConversion(void* APoignee) : Poignee(APoignee) {}
    TBibliothequeConversion(const TBibliothequeConversion&) = delete;
    TBibliothequeConversion& operator=(const TBibliothequeConversion&) = delete;
    ~TBibliothequeConversion() { platform::UnloadLibrary(Poignee); }
};

void JournaliserRefus(const String& ABibliotheque) {
    if (ComPtr<IJournauxEvenements> journaux; TrouverJournauxEvenements(journaux))
        journaux->Ecrire(u"Base", priorites_journal::EchecSecurite,
                         Format(SConvertisseurRefuse, ABibliotheque), ABibliotheque, 1);
}

// The name of the product that wrote the base with the first number of its version, and the
// running product with the four numbers of its own, as the application writes versions.
void TextesVersions(TypeProduitVeltrane AProduit, const TypeVersion& AVersion, String& ABase,
                    String& AProgramme) {
    if (ComPtr<IInformationApplication> info = GetInformationApplication()) {
        ABase = info->TexteVersionProduit(AVersion, 1, info->GetGenreProgramme(), AProduit, 0);
        AProgramme = info->GetTexteVersion(4, 0);
        return;
    }
    // Without the application's information, the numbers alone.
    ABase = Format(u"%d", int32_t(AVersion.VersionMajeure()));
    AProgramme = u"cette version";
}

[[noreturn]] void EchecConversion(const String& ANomFichier, const String& ACause) {
    EExceptionAbandonLecture e(ErreurInconnue,
                               ComPtr<IResultat>(new TErreur(Format(u"%s : %s", ANomFichier, ACause))).get());
    e.DeterminerMessageEtTitreSelonCause();
    throw e;
}

String TexteErreurSysteme() {
    return SysErrorMessage(errno);
}

// Writes the former content as a new backup; its name.
String EcrireSauvegarde(const String& ANomFichier, const TBytes& AContenu) {
    const std::string dossier = CheminSysteme(ExtractFilePath(ExpandFileName(ANomFichier)));
    for (int tentative = 0; tentative < 1000; ++tentative) {
        const String nom = TCompactageNetBase::NomSauvegarde(ANomFichier);
        platform::ConfinedFile sauvegarde;
        if (!platform::CreateConfinedFile(dossier, CheminSysteme(ExtractFileName(nom)), 0600, 0700,
                                          sauvegarde)) {
            if (errno == EEXIST) continue; // taken meanwhile
            EchecConversion(nom, TexteErreurSysteme());
        }
        if (!sauvegarde.Write(AContenu.data(), AContenu.size()) || !sauvegarde.Commit())
            EchecConversion(nom, TexteErreurSysteme());
        return nom;
    }
    EchecConversion(ANomFichier, u"aucun nom de sauvegarde libre");
}

// One conversion with a library that accepted the base.
void Convertir(const String& ANomFichier, TConvertir AConvertir, TLibererMemoire ALiberer,
               IProgression* AProgression) {
    TBytes contenu;
    {
        std::unique_ptr<TFileStream> fichier;
        try {
            fichier = std::make_unique<TFileStream>(ANomFichier, fmOpenReadWrite | fmShareExclusive,
                                                    TDroitsFichier{0600, false});
            contenu.resize(size_t(fichier->Size()));
            if (!contenu.empty()) fichier->ReadBuffer(contenu.data(), int32_t(contenu.size()));
        } catch (const Exception& e) {
            EchecConversion(ANomFichier, e.Message());
        }
        if (AProgression) {
            AProgression->SetTitre(SCompactageEnCours);
            AProgression->Demarrer();
        }
        struct TFin {
            IProgression* P;
            ~TFin() {
                if (P) P->Arreter();
            }
        } fin{AProgression};

        void* sortie = nullptr;
        uint32_t tailleSortie = 0;
        const uint64_t taille = contenu.size();
        const int32_t reussi =
            AConvertir(contenu.data(), uint32_t(taille), uint32_t(taille >> 32), &sortie, &tailleSortie);
        struct TLiberation {
            TLibererMemoire Liberer;
            void* Sortie;
            ~TLiberation() { Liberer(Sortie); }
        } liberation{ALiberer, sortie};
        if (reussi == 0 || (!sortie && tailleSortie != 0))
            EchecConversion(ANomFichier, u"conversion refusée");

        // The backup first: nothing changes unless the former content is kept.
        const String sauvegarde = EcrireSauvegarde(ANomFichier, contenu);
        const std::string chemin = CheminSysteme(ExpandFileName(ANomFichier));
        struct stat avant {};
        const bool connu = ::stat(chemin.c_str(), &avant) == 0;
        if (!platform::ReplaceFileContent(chemin, sortie ? sortie : "", tailleSortie, 0600)) {
            const String cause = TexteErreurSysteme();
            // The file left as it was (no new one renamed over it): the backup is a second copy
            // of it, which each further attempt on a full disk would add to.
            struct stat apres {};
            if (connu && ::stat(chemin.c_str(), &apres) == 0 && apres.st_dev == avant.st_dev &&
                apres.st_ino == avant.st_ino)
                ::unlink(CheminSysteme(sauvegarde).c_str());
            EchecConversion(ANomFichier, cause);
        }
    }
}

} // namespace

TCompactageNetBase::TCompactageNetBase(const String& ADossier)
    : TObjetInterfacable(true), FDossier(ADossier) {}

String TCompactageNetBase::Dossier() const {
    return FDossier.empty() ? ExtractFilePath(CheminExecutable()) : FDossier;
}

std::vector<String> TCompactageNetBase::Candidats() const {
    const String dossier = IncludeTrailingPathDelimiter(Dossier());
    std::vector<String> candidats;
    for (const std::string& nom :
         platform::ListFiles(CheminSysteme(dossier), SPrefixeConvertisseur, SSuffixeConvertisseur))
        candidats.push_back(dossier + CheminDeSysteme(nom));
    String parametre;
    if (TCmdLine::ValeurParam(commutateurs::DllConvBase, parametre) && !parametre.empty())
        candidats.push_back(parametre.front() == u'/' ? parametre : dossier + parametre);
    return candidats;
}

String TCompactageNetBase::NomSauvegarde(const String& ANomFichier) {
    const String racine = ChangeFileExt(ANomFichier, u"") + u"_CMD";
    String nom = racine + u".bak";
    // A name taken by anything, a dangling link included.
    auto pris = [](const String& ANom) {
        std::error_code erreur;
        return std::filesystem::exists(std::filesystem::symlink_status(CheminSysteme(ANom), erreur));
    };
    for (int32_t n = 1; pris(nom); ++n) nom = Format(u"%s%d.bak", racine, n);
    return nom;
}

bool TCompactageNetBase::Compacter(const String& ANomFichier, TypeProduitVeltrane AProduit,
                                   IProgression* AProgression, const TypeVersion& AVersion) {
    const TypeVersion version(AVersion, 4);
    for (const String& candidat : Candidats()) {
        const std::string chemin =
            platform::TrustedLibraryPath(CheminSysteme(Dossier()), CheminSysteme(candidat));
        if (chemin.empty()) {
            if (errno == EPERM || errno == EXDEV) JournaliserRefus(candidat);
            continue;
        }
        TBibliothequeConversion bibliotheque(platform::LoadLibrary(chemin));
        auto versionEstGeree = reinterpret_cast<TVersionEstGeree>(
            platform::LibrarySymbol(bibliotheque.Poignee, "VersionEstGeree"));
        if (!versionEstGeree) continue;
        if ((versionEstGeree(uint32_t(AProduit), version.Numeros[0], version.Numeros[1], version.Numeros[2],
                             version.Numeros[3]) &
             0xFF) == 0)
            continue;
        auto convertir =
            reinterpret_cast<TConvertir>(platform::LibrarySymbol(bibliotheque.Poignee, "Convertir"));
        auto liberer = reinterpret_cast<TLibererMemoire>(
            platform::LibrarySymbol(bibliotheque.Poignee, "LibererMemoire"));
        if (!convertir || !liberer) EchecConversion(ANomFichier, FromUtf8(chemin));
        Convertir(ANomFichier, convertir, liberer, AProgression);
        return true;
    }
    String base, programme;
    TextesVersions(AProduit, AVersion, base, programme);
    EExceptionAbandonLecture e(CausePreRenseignee, nullptr);
    e.AffecterMessageEtTitre(String(SBaseNonCompactee) + u"\r\n" +
                                 Format(SEnregistrerAvecDerniereVersion, base, programme),
                             STitreOuvertureImpossible);
    throw e;
}
