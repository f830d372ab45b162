#include "ui/bureau/CourrierAssistance.h"

#include "data/persistence/CompresseurZip.h"
#include "data/persistence/FichiersAnnexes.h"
#include "data/persistence/NetBase.h"
#include "foundation/rtl/Streams.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "server/taches/CopieBase.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace courrier_assistance {

namespace fs = std::filesystem;

String Echapper(const String& ATexte) {
    String s;
    for (char16_t c : ATexte) {
        if (c == u'&') s += u"&amp;";
        else if (c == u'<') s += u"&lt;";
        else if (c == u'>') s += u"&gt;";
        else s += c;
    }
    return s;
}

String Ligne(const String& ALibelle, const String& AValeur) {
    return u"   <TR>\r\n      <TD>" + ALibelle + u"</TD>\r\n      <TD><B>" + Echapper(AValeur) + u"</B></TD>\r\n   </TR>\r\n";
}

} // namespace courrier_assistance

TCourrierAssistance::TCourrierAssistance() {
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "SAV-XXXXXX").string();
    if (mkdtemp(modele.data())) FRepertoireTemp = modele;
    Init();
}

TCourrierAssistance::~TCourrierAssistance() {
    std::error_code e;
    if (!FRepertoireTemp.empty()) std::filesystem::remove_all(FRepertoireTemp, e);
}

void TCourrierAssistance::Init() {
    Description.clear();
    InformationClient = {};
    VersionLogiciel.clear();
    AvecVersionBase = false;
    VersionBase.clear();
    AvecBase = true;
    NomBase.clear();
    NomFichierZip.clear();
    NomEtablissement.clear();
    NomExpediteur.clear();
    FTelephone.clear();
    TelephoneDirect = true;
    NomContact.clear();
    EMailContact.clear();
    CaptureEcran.clear();
    InclureCaptureEcran = false;
}

bool TCourrierAssistance::ActualiserVersionBase() {
    if (!LireDonneesBase || NomBase.empty()) return false;
    String etablissement, version;
    try {
        if (!LireDonneesBase(NomBase, etablissement, version)) return false;
    } catch (const Exception&) {
        return false;
    }
    NomEtablissement = etablissement;
    VersionBase = version;
    AvecVersionBase = !VersionBase.empty() && VersionBase != VersionLogiciel;
    return true;
}

void TCourrierAssistance::SetTelephone(const String& ATelephone) {
    FTelephone.clear();
    for (char16_t c : ATelephone)
        if (c != u' ') FTelephone += c;
}

String TCourrierAssistance::FormatageTelephonePourAffichage(const String& AStrTelephone) {
    String s = AStrTelephone;
    while (s.size() < 12) s += u' ';
    return Trim(s).empty() ? String() : s;
}

bool TCourrierAssistance::VerificationExistenceBase(const String& ANomBase) {
    std::error_code e;
    return !ANomBase.empty() && std::filesystem::exists(ToUtf8(ANomBase), e);
}

TypeErreurConformiteInfos TCourrierAssistance::VerificationConformiteInfos() const {
    if (!NomBase.empty() && !VerificationExistenceBase(NomBase)) return TECIBase;
    bool description = false;
    for (const String& l : Description) description |= !Trim(l).empty();
    if (!description) return TECIDescription;
    if (Trim(NomExpediteur).empty()) return TECINomExpediteur;
    if (FTelephone.empty()) return TECITelephone;
    if (Trim(EMailContact).empty()) return TECIEmail;
    return TECIAucun;
}

String TCourrierAssistance::Objet() const {
    // Without a customer reference, none is named: never "Client : " followed by nothing.
    String client = InformationClient.TypeVersion;
    if (client.empty() && !Trim(InformationClient.NumeroClient).empty()) client = u"Client : " + InformationClient.NumeroClient;
    return NomApplication + (client.empty() ? String() : u" - " + client) + u" - SAV";
}

String TCourrierAssistance::CorpsHtml() const {
    namespace c = courrier_assistance;
    String corps = TCourrierHtml::DebutHTML(Objet());
    if (!NomContact.empty()) corps += u"<Table>\r\n" + c::Ligne(u"Contact :", NomContact) + u"</Table>\r\n<br>\r\n";
    corps += u"<Table>\r\n";
    if (!Trim(InformationClient.NumeroClient).empty() || InformationClient.VersionHebergee)
        corps += c::Ligne(u"Référence client :",
                          InformationClient.NumeroClient + (InformationClient.VersionHebergee ? u" (Hébergé)" : u""));
    if (!Trim(NomEtablissement).empty()) corps += c::Ligne(u"Établissement :", NomEtablissement);
    corps += c::Ligne(u"Expéditeur :", NomExpediteur);
    String paires;
    for (size_t i = 0; i < FTelephone.size(); i += 2) paires += FTelephone.substr(i, 2) + u" ";
    corps += c::Ligne(String(u"Ligne ") + (TelephoneDirect ? u"directe" : u"standard") + u" :", paires);
    corps += u"</Table>\r\n<br><br>\r\n<B>" + c::Echapper(NomProduit.empty() ? NomApplication : NomProduit) + u"</B>\r\n<Table>\r\n";
    if (AvecVersionBase && !NomFichierZip.empty()) corps += c::Ligne(u"Version de la base :", VersionBase);
    corps += c::Ligne(u"Version du logiciel :", VersionLogiciel);
    corps += u"</Table>\r\n<br><br>\r\nDescription du problème :\r\n<br>\r\n<B>";
    // The description's lines as they were typed: the mail's HTML part turns what ASCII cannot
    // hold into entities and keeps its lines within what a server takes (ObjetMime.h).
    for (const String& ligne : Description) corps += c::Echapper(ligne) + u"<br>\r\n";
    corps += u"</B>\r\n" + TCourrierHtml::FinHTML();
    return corps;
}

String TCourrierAssistance::CopierBase(TNetBase* ABase) {
    if (!ABase || FRepertoireTemp.empty() || ABase->NomFichier().empty()) return {};
    const String copie = FromUtf8(
        (std::filesystem::path(FRepertoireTemp) / std::filesystem::path(ToUtf8(ABase->NomFichier())).filename()).string());
    // Written aside, then renamed: never a half-written copy under the name.
    if (ComPtr<IErreur> erreur = EnregistrerUneCopieSous(ABase, copie)) return {};
    return copie;
}

bool TCourrierAssistance::Compacter(bool AAvecBase, const String& AJournal, const String& AAnnexesDe) {
    namespace c = courrier_assistance;
    namespace fs = std::filesystem;
    NomFichierZip.clear();
    // The journal goes with the base it explains, never alone.
    if (FRepertoireTemp.empty() || !AAvecBase || !VerificationExistenceBase(NomBase)) return false;
    const fs::path base(ToUtf8(NomBase));
    const String zip = FromUtf8((fs::path(FRepertoireTemp) / (base.stem().string() + ".zip")).string());
    std::error_code e;
    fs::remove(ToUtf8(zip), e);
    try {
        TCompresseurZipStandard compresseur(zip, true);
        compresseur.SetRepertoireBase(FromUtf8(base.parent_path().string()));
        if (!compresseur.AjouterFichier(NomBase, true)) return false;
        // Its companions of the base's own list (backups, archives, locks...), which lie beside
        // the base they go with: stored under their names, as the base is.
        for (const String& f :
             ListerFichiersAnnexes(AAnnexesDe.empty() ? NomBase : AAnnexesDe, ExtensionsFichiersAnnexes(), nullptr, false, false))
            compresseur.AjouterFichier(f, false);
        if (!AJournal.empty() && VerificationExistenceBase(AJournal)) compresseur.AjouterFichier(AJournal, false);
        if (!compresseur.Fermer()) return false;
    } catch (...) {
        return false;
    }
    NomFichierZip = zip;
    return true;
}

bool TCourrierAssistance::EnvoyerMailAssistance(const TypeParametresSmtp& AParametres, String* AResultat) {
    TEnvoiCourriersHtml envoi(NomApplication, NomApplication + u" " + VersionLogiciel);
    TCourrierHtml* courrier = envoi.Ajouter();
    courrier->AjouterDestinataire(u"<" + EMailContact + u">", TypeDestinataire::Direct);
    courrier->SetTitre(Objet());
    courrier->SetContenuHtml(CorpsHtml());
    if (!NomFichierZip.empty()) {
        TFileStream flux(NomFichierZip, fmOpenRead | fmShareDenyNone);
        courrier->AjouterPieceJointe(&flux, FromUtf8(std::filesystem::path(ToUtf8(NomFichierZip)).filename().string()));
    }
    if (InclureCaptureEcran && !CaptureEcran.empty()) {
        TMemoryStream flux;
        flux.Write(CaptureEcran.data(), int32_t(CaptureEcran.size()));
        flux.SetPosition(0);
        courrier->AjouterPieceJointe(&flux, u"CaptureEcran.png");
    }
    ComPtr<IResultat> resultat;
    envoi.EnvoyerTout(AParametres, nullptr, resultat, nullptr);
    if (AResultat && resultat) resultat->GetLibelle(*AResultat);
    return resultat && !resultat->EstErreur();
}
