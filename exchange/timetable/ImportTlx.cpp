#include "exchange/timetable/ImportTlx.h"

#include "data/persistence/ListeNetBases.h"
#include "engine/client/AppelsServices.h"
#include "engine/client/ServicesClient.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/ApplicationServeurTlx.h"
#include "services/structure/ServicePartition.h"
#include "tables/timetable/TableBrv_Partition.h"

TLX_CLASS_IMPL(TImportTlx)

uint32_t TImportTlx::ChercherOuCreerPartieRapportee(uint32_t AClasse, const String& ANomClasse,
                                                    const String& ANomPartition, const String& ANomPartie,
                                                    const String& AChamp, uint32_t& APartition) {
    bool cree = false;
    APartition = ChercherOuCreerPartition(ANomPartition, AClasse, cree);
    if (!APartition) return 0;
    if (cree && FRapportDetaille) AjouterCreationEntite(u"Partition", APartition, {AChamp, ANomPartition});
    const uint32_t partie = ChercherOuCreerPartieDeClasse(ANomPartie, AClasse, APartition, cree);
    if (partie && cree && FRapportDetaille)
        FRapportDetaille->AjouterCreationEntiteAvecTri(u"Classe et partie", partie, 0, ANomPartition, APartition,
                                                       {AChamp, ANomClasse, AChamp, ANomPartie});
    return partie;
}

void TImportTlx::DeclarerChamps() {
    FNetBase = GetNetBaseCourante();
    FXiBase = BaseCouranteClient();
    TUtilitaireImport::Installer();
}

void TImportTlx::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportAvecRapportDetaille::InitialiserImport(ACorresp);
    if (FEnSimulation || !FRapportDetaille) return;
    static const struct {
        const char16_t* Nom;
        const char16_t* Pluriel;
        bool Masculin;
    } entites[] = {
        {u"Matière", u"Matières", false},
        {u"Salle", u"Salles", false},
        {u"Classe et partie", u"Classes et parties", false},
        {u"Famille", u"Familles", false},
        {u"Elève", u"Elèves", true},
        {u"Professeur", u"Professeurs", true},
        {u"Responsable", u"Responsables", true},
        {u"Cours", u"Cours", true},
        {u"Groupe", u"Groupes", true},
        {u"MEF", u"MEFs", true},
        {u"Groupe de salles", u"Groupes de salles", true},
    };
    for (const auto& e : entites) FRapportDetaille->DefinirEntiteAutre(e.Nom, e.Pluriel, e.Masculin);
}

void TImportTlx::EnregistrerRapportImport() {
    if (!FRapportDetaille) return;
    if (FRapportDetaille->EnregistrerRapport(FXiBase, FRapportDetaille->TableContenue(), {PVQ_TLX})) return;
    // The import itself stays done: the administrator is told that its report was not kept, and
    // the journal keeps it for a server without window.
    JournaliserApplication(u"Anomalie", FRapportDetaille->TableContenue(),
                           import_tlx_messages::RS_ErreurEnregistrementRapport);
    MessageSimple(true, import_tlx_messages::RS_ErreurEnregistrementRapport, String(), GMS_Erreur,
                  TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

void TImportTlx::FinaliserRapportImportClasse() {
    if (!FRapportDetaille || !FXiBase || !FXiBase->XiPartition()) return;
    TXiPartition* partitions = FXiBase->XiPartition();
    for (uint32_t partition : partitions->TousLesNumeros()) {
        const bool reference = partitions->GetCouleurParties(partition) == TServicePartition::CouleurPaire;
        FRapportDetaille->AjouterCouleurTri(partition, IntToStr(reference ? 0xFF00FF : 0x00FF00));
    }
}

bool TImportTlx::ChangerAutorisationSelonEmail(const String& AEmailStocke, const String& ANouvelEmail,
                                               bool AAutorisation) {
    if (AEmailStocke.empty() || ANouvelEmail.empty()) return !ANouvelEmail.empty();
    return AAutorisation;
}
