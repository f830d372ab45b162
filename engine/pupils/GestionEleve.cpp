#include "engine/pupils/GestionEleve.h"

#include "data/xi/TransactionBase.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/client/AppelsServices.h"
#include "engine/display/MoteurAffichage.h"
#include "engine/display/WinAffichage.h"
#include "engine/resources/ExtractionCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/pupils/PartiesElevesEnCommun.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <memory>

TypeContexteModificationEleve ContexteModificationEleve;

namespace {

std::unique_ptr<TGestionEleve> g_GestionEleve;

String Ligne(uint32_t ANombre, const char16_t* AAucun, const char16_t* AUn, const char16_t* APlusieurs) {
    if (ANombre == 0) return AAucun;
    if (ANombre == 1) return AUn;
    return Format(APlusieurs, int32_t(ANombre));
}

// The one instance for the duration of the switch, also when it raises.
class TGardeGestionEleve {
public:
    TGardeGestionEleve() { g_GestionEleve = std::make_unique<TGestionEleve>(); }
    ~TGardeGestionEleve() { g_GestionEleve.reset(); }
    TGardeGestionEleve(const TGardeGestionEleve&) = delete;
    TGardeGestionEleve& operator=(const TGardeGestionEleve&) = delete;
};

// The articles of a table but its default one (number 0 never is an article).
template <class X>
std::vector<uint32_t> Articles(X* ATable) {
    return ATable ? ATable->TousLesNumeros() : std::vector<uint32_t>();
}

} // namespace

String TGestionEleve::MessageDonneesModifiees() const {
    String m = u"Pour respecter la cohérence de l'affectation des élèves dans les parties :";
    m += u"\r\n" + Ligne(uint32_t(TableauCoursDepositionnes.Count()), u"- Aucun cours n'a été dépositionné",
                         u"- Un cours a été dépositionné", u"- %d cours ont été dépositionnés");
    m += u"\r\n" + Ligne(uint32_t(TableauCoursModifies.Count()), u"- Aucun cours n'a été modifié",
                         u"- Un cours a été modifié", u"- %d cours ont été modifiés");
    m += u"\r\n" + Ligne(uint32_t(TableauGroupesModifies.Count()), u"- Aucun groupe n'a été modifié",
                         u"- Un groupe a été modifié", u"- %d groupes ont été modifiés");
    return m;
}

TGestionEleve* GestionEleve() {
    return g_GestionEleve.get();
}

void EnregistrerCoursDepositionnes(std::span<const uint32_t> ACours, uint32_t APartie) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    const TypeEnsembleCardinal deLaPartie =
        base->XiRelationCoursRessource()->NumerosCoursDeLaRessource(PartieDivision, APartie, TypeEnsembleStatut::Range(TEnumInfo<TypeStatutCours>::Min, TEnumInfo<TypeStatutCours>::Max), CDomainePlein, {}, false);
    for (uint32_t c : ACours) {
        if (!deLaPartie.Contains(c)) continue;
        TypeCours cours;
        if (!base->XiCours()->TryLireArticle(c, cours)) continue;
        const uint32_t liste[] = {c};
        TypeOptionsDeposeCours options;
        if (cours.Parente == CoursFils) options.Include(cAutoriserDeposeFils);
        AppelerService(&IServicePlacementCoursDirect::Deposer, std::span<const uint32_t>(liste), CDomainePlein,
                       CDomaineVide, options);
        if (g_GestionEleve)
            g_GestionEleve->TableauCoursDepositionnes.Add(cours.Parente == CoursFils ? cours.NumeroCoursPere : c);
    }
}

void EnregistrerCoursModifies(std::span<const uint32_t> ACours, uint32_t APartie) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    for (uint32_t c : ACours) {
        TypeCours cours;
        if (!base->XiCours()->TryLireArticle(c, cours)) continue;
        if (g_GestionEleve && cours.Parente != CoursFils) g_GestionEleve->TableauCoursModifies.Add(c);
        AppelerService(&IServiceCours::ModifierRessourceCours, c, PartieDivision, APartie, uint32_t(0),
                       TypeDomaineHebdomadaire(CDomainePlein), TypeOptionsModifRessource{cAussiDomaineCloture});
    }
}

void EnregistrerGroupesModifies(std::span<const uint32_t> AGroupes, uint32_t APartie) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    for (uint32_t g : AGroupes) {
        if (!base->XiRelationGroupeComposante()->ChercherRelation(g, PartieDivision, APartie)) continue;
        if (g_GestionEleve) g_GestionEleve->TableauGroupesModifies.Add(g);
        AppelerService(&IServiceGestionGroupe::SupprimerUneComposanteDuGroupe, g, APartie, PartieDivision, false, true);
    }
}

void ExtraireDonneesModifiees(const TGestionEleve& AGestion) {
    ExtraireTousLesCours(false);
    ExtraireCours(AGestion.TableauCoursDepositionnes.GetItems(), true);
    ExtraireCours(AGestion.TableauCoursModifies.GetItems(), true);
    ExtraireGroupes(AGestion.TableauGroupesModifies);
    if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
        const String adresse[] = {u"TLXANNUEL", AGestion.CoursModifies() ? u"COURS" : u"GROUPE"};
        moteur->AfficherAdresse(adresse, false);
    }
}

bool ActiverGestionParEleve(bool AAvecRemplacement) {
    TGardeGestionEleve garde;
    if (!VerifierPartiesElevesEnCommun()) RendreObligatoiresLiensElevesCommuns();
    const String question =
        AAvecRemplacement
            ? u"Confirmez-vous le remplacement des effectifs saisis des classes, groupes et parties de classe par ceux de" +
                  String(u" ") + NomLogicielAdministratif(1) + u" ?"
            : String(u"Confirmez-vous la suppression des effectifs saisis des classes, groupes et parties de classe ?");
    const int32_t reponse = MessageSimple(true, question, {}, GMS_Question, {BMS_Oui, BMS_Non}, nullptr, false, true);
    if (reponse == cReponseMessageSimpleOui)
        if (TBaseXiBrv* base = BaseXiMoteur())
            EnTransactionUtilisateur([&] {
                AppelerServiceTableau(&IServiceClasse::ModifierEffectifTableau, Articles(base->XiClasse()), uint32_t(0));
                AppelerServiceTableau(&IServiceGroupe::ModifierEffectifTableau, Articles(base->XiGroupe()), uint32_t(0));
                AppelerServiceTableau(&IServicePartieDeClasse::ModifierEffectifTableau, Articles(base->XiPartieDeClasse()),
                                      uint32_t(0));
            });
    if (g_GestionEleve->DonneesModifiees()) {
        bool extraire = false;
        DemanderAvecCaseACocher(g_GestionEleve->MessageDonneesModifiees(), u"Extraire les données concernées", true,
                                extraire);
        if (extraire) ExtraireDonneesModifiees(*g_GestionEleve);
    }
    return true;
}

void RafraichirSelonGenre(int32_t AGenre) {
    const TypeContexteModificationEleve c = ContexteModificationEleve;
    bool rafraichir = false;
    if (AGenre == 1)
        rafraichir = c.Genre != 0 && c.Genre != 2;
    else if (AGenre == 2)
        rafraichir = c.Mode != 1 || (c.Genre != 0 && c.Genre != 1);
    else if (AGenre == 3)
        rafraichir = true;
    ContexteModificationEleve = {};
    if (rafraichir) AffichageListeDuGenre(gaEleve)->ActualiserListe(true);
}

void EnTransactionUtilisateur(const std::function<void()>& AAction) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) {
        AAction();
        return;
    }
    ComPtr<ITransactionBase> transaction;
    base->DebuterTransaction(false, transaction);
    try {
        AAction();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    transaction->Valider();
}
