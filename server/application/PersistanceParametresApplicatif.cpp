#include "server/application/PersistanceParametresApplicatif.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/LigneLancement.h"
#include "host/ParametresProcessus.h"
#include "platform/FileSystem.h"
#include "platform/UnchangedFile.h"
#include "server/application/RecuperateurConfiguration.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

TLX_CLASS_IMPL(TPersistanceParametresApplicatif)

namespace {

constexpr size_t TailleMaxDocument = 64u << 20;
constexpr const char16_t* SParametresNonEnregistres = u"Paramètres de l'application non enregistrés";
constexpr const char16_t* SParametresIllisibles = u"Paramètres de l'application illisibles";
constexpr const char16_t* SParametresMisDeCote = u"%s (%s) : mis de côté sous %s.corrompu, les paramètres repartent vides";
constexpr const char16_t* SParametresSupprimes = u"%s (%s) : supprimé, les paramètres repartent vides";
constexpr const char16_t* SLigneParametresMisDeCote =
    u"paramètres de l'application illisibles, mis de côté sous %s.corrompu (voir le journal des évènements)";
constexpr const char16_t* SLigneParametresSupprimes =
    u"paramètres de l'application illisibles, supprimés (voir le journal des évènements)";

String NomFichierParDefaut() {
    const String executable = ExtractFileName(CheminExecutable());
    String dossier = ExtractFilePath(CheminExecutable());
    if (ComPtr<IInformationApplication> information = GetInformationApplication())
        information->GetRepertoire(GR_Configuration, 2, dossier, false);
    return TPath::Make(dossier, ChangeFileExt(executable, u".xcfg"));
}

// The unreadable file is kept for whoever wants to repair it; only the last one is kept. The
// journal says so: the ports, the start base and every other setting start again from their
// defaults, which nothing else would explain.
void MettreDeCote(const String& ANomFichier, const String& ARaison) {
    const std::string nom = CheminSysteme(ANomFichier);
    const bool gardee = std::rename(nom.c_str(), (nom + ".corrompu").c_str()) == 0;
    if (!gardee) std::remove(nom.c_str());
    JournaliserEvenement(u"Application", priorites_journal::Anomalie, SParametresIllisibles,
                         gardee ? Format(SParametresMisDeCote, {ANomFichier, ARaison, ANomFichier})
                                : Format(SParametresSupprimes, {ANomFichier, ARaison}));
    // The administrator reads the start's line, not the journal: it says so too.
    AjouterRemarqueLigneLancement(gardee ? Format(SLigneParametresMisDeCote, ANomFichier)
                                         : String(SLigneParametresSupprimes));
}

// Something is there, be it a link.
bool Existe(const String& ANomFichier) {
    std::error_code erreur;
    return std::filesystem::exists(std::filesystem::symlink_status(CheminSysteme(ANomFichier), erreur));
}

} // namespace

TDocumentXML ChargerDocumentParametres(const String& ANomFichier) {
    TDocumentXML document = TDocumentXML::Creer();
    std::string octets;
    if (!platform::ReadFileNoFollow(CheminSysteme(ANomFichier), octets, TailleMaxDocument) ||
        !document.LoadOctets(octets))
        throw Exception(u"Erreur Lecture Fichier XML");
    const TNoeudXML racine = document.DocumentElement();
    if (!racine || racine.NodeName() != u"ROOT") throw Exception(u"root invalide");
    document.SetIndentationAuto(true);
    return document;
}

void EcrireDocumentParametres(const TDocumentXML& ADocument, const String& ANomFichier) {
    const std::string nom = CheminSysteme(ANomFichier);
    const std::string dossier = CheminSysteme(ExtractFilePath(ANomFichier));
    const std::string octets = ADocument.XmlOctets();
    if ((!dossier.empty() && !platform::EnsurePrivateFolder(dossier)) ||
        !platform::ReplaceFileContentIfChanged(nom, octets.data(), octets.size(), 0600, false))
        throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, ANomFichier, SysErrorMessage(errno)));
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(const String& ANomFichier,
                                                                   IRecuperateurConfiguration* ARecuperateur)
    : TObjetInterfacable(true), FRecuperateur(ARecuperateur),
      FNomFichier(ANomFichier.empty() ? NomFichierParDefaut() : ANomFichier) {
    Charger();
}

TPersistanceParametresApplicatif::~TPersistanceParametresApplicatif() = default;

void TPersistanceParametresApplicatif::Initialiser(bool ARecuperer) {
    FDocument = TDocumentXML::Creer();
    FDocument.SetDeclaration(u"1.0", u"UTF-8");
    FDocument.SetIndentationAuto(true);
    FDocument.SetDocumentElement(FDocument.CreateElement(u"ROOT"));
    FDocumentRecupere = {};
    if (ARecuperer && FRecuperateur) FRecuperateur->RecupererConfiguration(FDocumentRecupere);
}

void TPersistanceParametresApplicatif::Charger() {
    FDocumentRecupere = {};
    if (Existe(FNomFichier)) {
        try {
            FDocument = ChargerDocumentParametres(FNomFichier);
            return;
        } catch (const Exception& e) {
            MettreDeCote(FNomFichier, e.Message());
        }
    }
    Initialiser(true);
}

bool TPersistanceParametresApplicatif::Enregistrer() {
    try {
        if (!FDocument.AvecDeclaration()) FDocument.SetDeclaration(u"1.0", u"UTF-8");
        if (ComPtr<IInformationApplication> information = GetInformationApplication())
            FDocument.DocumentElement().SetAttribute(u"VERSION", information->GetVersion().EnChaine(u"."));
        EcrireDocumentParametres(FDocument, FNomFichier);
    } catch (const Exception& e) {
        // The settings live on in memory only: what changed is lost at the next start.
        if (!FEchecJournalise)
            JournaliserEvenement(u"Application", priorites_journal::Anomalie, SParametresNonEnregistres, e.Message());
        FEchecJournalise = true;
        return false;
    }
    FEchecJournalise = false;
    if (FRecuperateur) {
        try {
            FRecuperateur->EnregistrerConfiguration(FDocument);
        } catch (const Exception&) {
            // The copy only helps a later version; the settings themselves are saved.
        }
    }
    return true;
}

void TPersistanceParametresApplicatif::GetRacine(TNoeudXML& ANoeud) {
    ANoeud = FDocument ? FDocument.DocumentElement() : TNoeudXML();
}

bool TPersistanceParametresApplicatif::ChercherNoeud(const String& ASection, TNoeudXML& ANoeud,
                                                     int32_t& AVersion, bool& ARecupere) {
    const TDocumentXML documents[] = {FDocument, FDocumentRecupere};
    for (bool recupere : {false, true}) {
        const TDocumentXML& document = documents[recupere];
        const TNoeudXML racine = document ? document.DocumentElement() : TNoeudXML();
        if (!racine) continue;
        if (const TNoeudXML noeud = racine.SelectSingleNode(ASection)) {
            ANoeud = noeud;
            if (!TryStrToInt(noeud.GetAttribute(u"VERSION"), AVersion)) AVersion = 1;
            ARecupere = recupere;
            return true;
        }
    }
    ANoeud = {};
    return false;
}

void TPersistanceParametresApplicatif::DonnerNoeud(const String& ASection, int32_t AVersion,
                                                   TNoeudXML& ANoeud, bool ARecreer) {
    const TNoeudXML racine = FDocument.DocumentElement();
    TNoeudXML noeud = racine.SelectSingleNode(ASection);
    if (noeud && ARecreer) {
        // Made anew in the old one's place: a section written again with the same settings
        // leaves the file as it was, so that its save writes nothing (an owner saving its
        // section at each start would otherwise move it last and rewrite the file each time).
        const TNoeudXML ancien = noeud;
        noeud = ancien.ParentNode() == racine ? racine.InsertBefore(FDocument.CreateElement(ASection), ancien)
                                              : TNoeudXML();
        ancien.ParentNode().RemoveChild(ancien);
    }
    if (!noeud) noeud = racine.AppendChild(FDocument.CreateElement(ASection));
    if (AVersion != 0) noeud.SetAttribute(u"VERSION", IntToStr(AVersion));
    ANoeud = noeud;
}
