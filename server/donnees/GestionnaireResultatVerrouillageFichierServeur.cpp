#include "server/donnees/GestionnaireResultatVerrouillageFichierServeur.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TGestionnaireResultatVerrouillageFichier)
TLX_CLASS_IMPL(TGestionnaireResultatVerrouillageFichierServeur)

namespace {

constexpr const char16_t* SCategorieVerrouillage = u"Base";
constexpr const char16_t* SRecuperationPlusRecente = u"Il existe un fichier de récupération plus récent";
constexpr const char16_t* SDetailRecuperation =
    u"La base %s (du %s) est ouverte ; le fichier de récupération %s (du %s) n'est pas ouvert à sa place.";

bool EnEtat(TNetBase* ABase, std::initializer_list<int32_t> AEtats) {
    for (int32_t etat : AEtats)
        if (ABase->EtatInclus(etat)) return true;
    return false;
}

} // namespace

void TGestionnaireResultatVerrouillageFichier::ApresVerrouillage(TNetBase* ABase, uint8_t AGenre) {
    if (!ABase || AGenre == 1) return;
    if (EnEtat(ABase, {etats_netbase::CreationFichier, etats_netbase::CopieTravail, etats_netbase::Ecriture,
                       etats_netbase::Chargee, etats_netbase::EnregistrementSous}))
        return;
    String fichier = ABase->NomFichier();
    ProposerRecuperation(fichier);
}

bool TGestionnaireResultatVerrouillageFichier::ExisteRecuperationPlusRecente(const String& AFichier,
                                                                            String& ARecuperation) {
    ARecuperation = ChangeFileExt(AFichier, SExtensionRecuperation);
    try {
        if (!AnsiSameText(ExtractFileExt(AFichier), u".tlx")) return false;
        if (!TFile::Exists(AFichier) || !TFile::Exists(ARecuperation)) return false;
        const double base = TFile::LastWriteTime(AFichier);
        return base > 0 && base < double(TFile::LastWriteTime(ARecuperation));
    } catch (const std::exception&) {
        return false;
    }
}

bool TGestionnaireResultatVerrouillageFichier::ProposerRecuperation(String& AFichier) {
    String recuperation;
    if (!ExisteRecuperationPlusRecente(AFichier, recuperation)) return false;
    JournaliserEvenement(SCategorieVerrouillage, priorites_journal::Avertissement, SRecuperationPlusRecente,
                         Format(SDetailRecuperation, AFichier, DateTimeToStr(TFile::LastWriteTime(AFichier)),
                                recuperation, DateTimeToStr(TFile::LastWriteTime(recuperation))));
    return false;
}

void TGestionnaireResultatVerrouillageFichierServeur::GererEchecVerrouillage(TNetBase* ABase, uint8_t AGenre,
                                                                             const String& AFichier, bool AAutreEssai) {
    if (ABase && EnEtat(ABase, {etats_netbase::CreationFichier, etats_netbase::CopieTravail}))
        DeclencherErreurVerrouillage(ABase, AFichier, ABase->EtatInclus(etats_netbase::CopieTravail));
    if ((AGenre == 3 || AGenre == 1) && !AAutreEssai) DeclencherErreurVerrouillage(ABase, AFichier, false);
    throw EExceptionVerrouillageFichier(static_cast<IResultat*>(nullptr));
}
