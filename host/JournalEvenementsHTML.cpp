#include "host/JournalEvenementsHTML.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "host/FormateurTexte.h"
#include "host/ParametresProcessus.h"
#include "platform/FileSystem.h"
#include "platform/KnownFolders.h"
#include "platform/SystemdUnits.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

TLX_CLASS_IMPL(TJournalEvenementsHTML)

namespace {

fs::path Chemin(const String& ATexte) {
    return fs::path(ToUtf8(ATexte));
}
String Texte(const fs::path& AChemin) {
    return FromUtf8(AChemin.string());
}

// The creation time where the file system keeps it, else the last modification.
int64_t DateCreation(const fs::path& AFichier) {
    struct statx st {};
    if (statx(AT_FDCWD, AFichier.c_str(), 0, STATX_BTIME | STATX_MTIME, &st) != 0) return 0;
    const auto& t = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_mtime;
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

constexpr const char16_t* SAucunDossier =
    u"Aucun dossier pour le journal d'évènements : le service systemd n'a pas de dossier d'état "
    u"(StateDirectory= dans son unité) et ni XDG_DATA_HOME ni HOME ne sont définis.";
constexpr const char16_t* SDossierRefuse =
    u"Le dossier du journal d'évènements %s ne peut être créé ni écrit : %s.";

// The journal's folder is the server's alone: created for it, refused when anyone else may
// write into it or when it is a link.
void PreparerDossier(const String& ADossier) {
    const std::string dossier = ToUtf8(ADossier);
    if (!platform::EnsurePrivateFolder(dossier) ||
        faccessat(AT_FDCWD, dossier.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        throw Exception(Format(SDossierRefuse, ADossier, SysErrorMessage(errno)));
}

} // namespace

String EchapperTexteJournal(const String& ATexte) {
    String r;
    r.reserve(ATexte.size());
    for (size_t i = 0; i < ATexte.size(); ++i) {
        char16_t c = ATexte[i];
        switch (c) {
        case u'\\':
            r += u"\\\\";
            break;
        case u'"':
            r += u"\\\"";
            break;
        case u'\'':
            r += u"\\'";
            break;
        case u'\r':
            if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') {
                r += u"\\n";
                ++i;
            } else {
                r += u"\\r";
            }
            break;
        // A lone line break would end the script string, and "</" could end the script
        // element: neither reaches the page as such.
        case u'\n':
            r += u"\\n";
            break;
        case u'<':
            r += u"\\x3C";
            break;
        case u'\u2028':
            r += u"\\u2028";
            break;
        case u'\u2029':
            r += u"\\u2029";
            break;
        default:
            r += c;
        }
    }
    return r;
}

String TJournalEvenementsHTML::DossierDonneesUtilisateur() {
    if (const std::string etat = platform::systemd::StateDirectory(); !etat.empty()) return FromUtf8(etat);
    const fs::path base = platform::DataFolder();
    if (base.empty()) return String(); // never a folder that other users share
    String exe = CheminExecutable();
    return Texte(base / "Veltrane" / Chemin(exe.substr(exe.find_last_of(u'/') + 1)));
}

TJournalEvenementsHTML::TJournalEvenementsHTML(const String& ADossier, const String& ASousDossier,
                                               const String& ANom) {
    const String base = ADossier.empty() ? DossierDonneesUtilisateur() : ADossier;
    if (base.empty()) throw Exception(SAucunDossier);
    FDossier =
        Texte(Chemin(base) / Chemin(ASousDossier.empty() ? String(u"JournalEvenements") : ASousDossier));
    FDossierAffichage = FDossier;
    if (!ANom.empty()) FNom = ANom;
    PreparerDossier(FDossier);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;

String TJournalEvenementsHTML::NomFichier() const {
    return Texte(Chemin(FDossier) / Chemin(FNom + FExtension));
}

TStream* TJournalEvenementsHTML::GetFlux() {
    return FEcrivain ? FEcrivain->GetStream() : nullptr;
}

void TJournalEvenementsHTML::OuvrirEcrivain() {
    if (FEcrivain) return;
    String nom = NomFichier();
    // A link planted in the file's place is refused, never followed.
    if (!fs::exists(Chemin(nom))) delete new TFileStream(nom, fmCreate, DroitsFichierPrive);
    // Shared with everybody: a browser or another instance may read it meanwhile.
    auto* flux = new TFileStream(nom, fmOpenReadWrite | fmShareDenyNone, DroitsFichierPrive);
    FEcrivain = std::make_unique<TFormateurTexte>(TEncoding::UTF8(), true, flux, true, u"", u"  ");
}

void TJournalEvenementsHTML::VerifierEntete() {
    PreparerDossier(FDossier);
    std::error_code ec;
    if (fs::exists(Chemin(NomFichier()), ec)) return;
    FEcrivain.reset(); // the file it had open is gone
    OuvrirEcrivain();
    FEcrivain->GetStream()->Seek(0, soEnd);
    FEcrivain->TCustomFormateurTexte::EcrireTexte(EnteteJournalHTML());
}

void TJournalEvenementsHTML::EcrireLigne(const String& ACategorie, const String& APriorite,
                                         const String& AInfos, const String& ADetail, const String& ADate,
                                         const String& AHeure) {
    TCategorie* c = GetCategorie(ACategorie);
    String ligne = u"<SCRIPT>AjouterEvenement (\"" + IntToStr(getpid()) + u"\", \"" +
                   (c ? c->Nom() : ACategorie) + u"\", \"" + APriorite + u"\", \"" +
                   EchapperTexteJournal(AInfos) + u"\", \"" + EchapperTexteJournal(ADetail) + u"\", \"" +
                   ADate + u"\", \"" + AHeure + u"\");</SCRIPT>";
    TStream* flux = FEcrivain->GetStream();
    const int64_t fin = flux->Seek(0, soEnd); // whatever else wrote to the file meanwhile
    try {
        FEcrivain->EcrireTexte(ligne);
    } catch (...) {
        // A line written in part (a full disk) would swallow the next one into its script: the
        // file goes back to its last whole line.
        try {
            flux->SetSize(fin);
        } catch (...) {
        }
        throw;
    }
}

void TJournalEvenementsHTML::Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                                    const String& ADetail, uint32_t ANiveau) {
    try {
        if (!EstActive(ACategorie, ANiveau)) return;
        VerifierEntete();
        OuvrirEcrivain();
        TDateTime maintenant = Now();
        String heure = FormatDateTime(u"hh:mm:ss:z", maintenant);
        String date = FormatDateTime(u"ddddd", maintenant);
        if (FEcrivain->GetStream()->Size() > FTailleMax) Sauvegarder(date, heure);
        EcrireLigne(ACategorie, APriorite, AInfos, ADetail, date, heure);
    } catch (...) {
        // An event that cannot be written is lost; the caller goes on.
    }
}

void TJournalEvenementsHTML::Sauvegarder(const String& ADate, const String& AHeure) {
    String nom = FPrefixeSauvegarde + u"_" + FormatDateTime(u"dd_mm_yy__hh_mm_ss_zzz", Now()) + FExtension;
    TStream* flux = FEcrivain->GetStream();
    const fs::path chemin = Chemin(FDossier) / Chemin(nom);
    std::unique_ptr<TFileStream> copie;
    try {
        copie = std::make_unique<TFileStream>(Texte(chemin), fmCreate, DroitsFichierPrive);
        flux->SetPosition(0);
        copie->CopyFrom(*flux, flux->Size());
        copie->Flush(); // on the disk before the events it holds leave the live file
        copie.reset();
    } catch (...) {
        // A copy cut short (a full disk) is no backup: it goes, and the live file keeps its events.
        if (copie) {
            copie.reset();
            std::error_code ec;
            fs::remove(chemin, ec);
        }
        throw;
    }
    flux->SetSize(0);
    flux->SetPosition(0);
    FEcrivain->TCustomFormateurTexte::EcrireTexte(EnteteJournalHTML());
    EcrireLigne(u"Interne", u"Informations", u"Taille maximale atteinte",
                u"Sauvegarde dans le fichier : " + nom, ADate, AHeure);
    SupprimerSauvegardeLaPlusAncienne();
}

void TJournalEvenementsHTML::SupprimerSauvegardeLaPlusAncienne() {
    std::vector<fs::path> sauvegardes;
    std::error_code ec;
    String prefixe = LowerCase(FPrefixeSauvegarde);
    for (auto it = fs::directory_iterator(Chemin(FDossier), ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (!it->is_directory(ec) &&
            LowerCase(FromUtf8(it->path().filename().string())).compare(0, prefixe.size(), prefixe) == 0)
            sauvegardes.push_back(it->path());
    if (int64_t(sauvegardes.size()) <= FNombreMaxSauvegardes) return;
    std::sort(sauvegardes.begin(), sauvegardes.end()); // a tie goes to the first name
    auto plusAncienne = std::min_element(sauvegardes.begin(), sauvegardes.end(),
                                         [](auto& a, auto& b) { return DateCreation(a) < DateCreation(b); });
    fs::remove(*plusAncienne, ec);
}

void TJournalEvenementsHTML::Afficher() {
    try {
        VerifierEntete();
        TFileStream source(NomFichier(), fmOpenRead | fmShareDenyNone, DroitsFichierPrive);
        TFileStream copie(Texte(Chemin(FDossierAffichage) / Chemin(FNom + u".html")), fmCreate,
                          DroitsFichierPrive);
        copie.CopyFrom(source, source.Size());
    } catch (...) {
    }
}
