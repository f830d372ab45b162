#include "verification/ListePatcheursNetBaseTLX.h"

#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/verification/ChainageErreurs.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"

#include <algorithm>
#include <map>
#include <optional>

TLX_CLASS_IMPL(TListePatcheursNetBaseTLX)

namespace liste_patcheurs_netbase_tlx {

// A copy of an existing article's row.
template <class T>
auto Ligne(const T* ATable, uint32_t ANumero) {
    return ATable->GetArticleExistant(ANumero)->Contenu();
}

// Weeks 1 to 52.
constexpr TypeDomaine ToutesSemaines() { return TypeDomaine::DepuisBits(MasqueBitsDomaine); }

// The list of every school or timetable base read by the server.
const bool g_creationPatcheurs = [] {
    TInstanciateurBaseServeur::InstallerCreationPatcheurs([](TNetBase* ANetBase) -> ComPtr<IListePatcheursNetBase> {
        if (!ANetBase || !dynamic_cast<TBaseXiBrv*>(ANetBase->BaseXi())) return nullptr;
        ComPtr<TListePatcheursNetBaseTLX> liste = TListePatcheursNetBase::Creer<TListePatcheursNetBaseTLX>(
            ANetBase->BaseXi(), ANetBase->GetVersionProgramme());
        liste->SetNetBase(ANetBase);
        return liste;
    });
    return true;
}();

} // namespace liste_patcheurs_netbase_tlx

TListePatcheursNetBaseTLX::TListePatcheursNetBaseTLX(TBaseXi* ABase, TypeVersion AVersionApplication)
    : TListePatcheursNetBase(ABase), FVersionApplication(std::move(AVersionApplication)) {}

void TListePatcheursNetBaseTLX::AffecterBase(TBaseXi* ABase) {
    TListePatcheursNetBase::AffecterBase(ABase);
    FBaseXiBrv = dynamic_cast<TBaseXiBrv*>(ABase);
}

void TListePatcheursNetBaseTLX::DeclarerPatcheurs() {
    auto avant = [this](TypeVersion AMax, auto AFct) { AjouterPatcheurAvantVersion(AMax, {}, AFct); };
    auto entre = [this](TypeVersion AMin, TypeVersion AMax, auto AFct) { AjouterPatcheur(AMin, AMax, {}, AFct); };
    auto toujours = [this](auto AFct) { AjouterPatcheurSansVersion({}, AFct); };
    auto operation = [this](const char16_t* ANom) { return [this, ANom] { AppliquerOperation(ANom); }; };

    avant(FVersionApplication, [this] { SupprimerDoublonsCoursPrevisionnels(); });
    avant(FVersionApplication, [this] { ViderAlternanceVide(); });
    avant({16}, [this, operation] {
        CorrigerTable(u"TVerificateurRelationCoursRessource");
        operation(u"TVerificateurRelationCoursRessource.VerifierDoublonsRelationsCoursRessource")();
        operation(u"TVerificateurCours.VerifierRessourcesDeCoursFils")();
    });
    toujours([this] { SupprimerCoursFantomes(); });
    toujours([this] { CorrigerPrecisionsSallePourGroupe(); });
    toujours([this] { RenumeroterIdentsSiCompteurEnFin(); });
    toujours([this] { CorrigerModeRepartitionCoursSimples(); });
    avant({15, 0, 1, 1}, operation(u"TVerificateurStructureClassePrev.VerifierNbStructuresDedStructureClassePrev"));
    avant({15, 0, 1, 2}, operation(u"TVerificateurServicePrevisionnel.VerifierServicePrevisionnelDe15000A15011"));
    avant({15, 0, 1, 3},
          operation(u"TVerificateurRelationMatiereMEF.VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013"));
    avant({15, 0, 1, 3}, operation(u"TVerificateurServicePrevisionnel.CorrigerAlignementInexistantPourFils"));
    avant({15, 0, 1, 1}, operation(u"TVerificateurAnnulationCours.VerifierSiAnnulationsInvalides"));
    avant({15, 0, 1, 2}, operation(u"TVerificateurCours.VerifierIdentifiantCoursFils"));
    avant({15, 0, 1, 7}, operation(u"TVerificateurMotifAbsenceRessource.VerifierStatutMotifClasseDeMotifAbsence"));
    avant({16, 0, 1, 1},
          operation(u"TVerificateurContrainteMatiereClasse.VerifierMaxHeuresNullEtGenreSuccessionAucune"));
    avant({16, 0, 1, 1}, operation(u"TVerificateurCalendrier.VerifierRelationsOKAvecAnneeComplete"));
    entre({16}, {16, 0, 1, 3}, [this] { RenouvelerMotsDePasseResponsables(); });
    entre({16}, {16, 0, 3, 1}, operation(u"TVerificateurJourFerie.VerifierJoursFeriesDansAnneeScolaire"));
    avant({16, 0, 3, 5}, operation(u"TVerificateurStructurePRV.VerifierCoherenceDureeDesStructuresPRV"));
    avant({16, 0, 3, 6}, operation(u"TVerificateurAnnulationCours.VerifierSiAnnulationsInvalides"));
    avant({20, 0, 1, 2}, operation(u"TVerificateurCours.VerifierPrecisionDeGroupeSiUnSeulProfesseur"));
    avant({20, 0, 1, 3},
          operation(u"TVerificateurRelationCoursRessource.VerifierPeriodeDomaineDeRelationCoursRessource"));
    avant({20, 0, 1, 9}, operation(u"TVerificateurRelationMatiereMEF.VerifierCoherenceRelationStructureMatiereMEF"));
    entre({20}, {22}, [this] { CorrigerEntetesBulletins(); });
    toujours([this] { SupprimerSubstitutsSansRessource(); });
    avant({15, 0, 1, 4}, [this] { DepositionnerCoursPartiesMalLiees(); });
    avant({15, 0, 1, 5}, [this] { VerifierLiensPartiesGroupes(); });
    avant({16, 0, 2, 1}, [this] { CorrigerRepartitionSallePeriodesMonosemaines(); });
    entre({16}, {16, 0, 3, 5}, [this] { DepositionnerCoursHebdomadairesSurMonoQuinzaines(); });
    avant({22}, [this] { ActualiserGenreNotationGroupes(); });
    avant({22}, operation(u"TVerificateurJourFerie.VerifierAnnulationsSousFerie"));
    avant({22, 0, 1, 7}, [this] { FairePlaceTousSubstitutsSansVerrou(); });
    avant({22, 0, 1, 5}, [this] { CreerAnnulationsManquantesSansVerrou(); });
    avant({22, 0, 1, 6},
          operation(u"TVerificateurIndisponibiliteConseil.VerifierPlacesEtDoublonIndisponibiliteConseil"));
    avant({22, 0, 1, 8}, [this] { MettreAJourAnnulationsPourFairePlace(); });
    avant({22, 0, 1, 9}, operation(u"TVerificateurRelationCoursEtiquette.VerifierSemaineDeRelationCoursEtiquette"));
    avant({22, 0, 1, 9}, [this] { CorrigerSemainesRelationsSubstitut(); });
    avant({22, 0, 1, 9}, [this] { FairePlaceTousSubstituts(); });
    avant({22, 0, 1, 10}, operation(u"TVerificateurAnnulationCours.VerifierSiAnnulationsInvalides"));
}

// Verifier operations ---------------------------------------------------------------------------

void TListePatcheursNetBaseTLX::SignalerIndisponible(const String& ANom) {
    AjouterErreur(Format(u"Correction %s non disponible", ANom));
}

void TListePatcheursNetBaseTLX::AppliquerOperation(const String& ANom, std::vector<uint32_t>* AConcernes) {
    if (const auto* operation = TRegistreOperationsVerificateurs::Trouver(ANom))
        (*operation)(Base(), ErreursModifiables(), AConcernes);
    else
        SignalerIndisponible(ANom);
}

void TListePatcheursNetBaseTLX::CorrigerTable(const String& ANomVerificateur) {
    const TEnregistrementVerificateurTable* verificateur = TRegistreVerificateursTables::Trouver(ANomVerificateur);
    TXiClientServeur_* table =
        verificateur && Base() ? dynamic_cast<TXiClientServeur_*>(Base()->GetTableFromType(verificateur->Table)) : nullptr;
    if (!table) return SignalerIndisponible(ANomVerificateur);
    TVerificateurTable::CorrigerUnitaire(verificateur->Verificateur, Base(), table, ErreursModifiables());
}

// Forecast and alternations ---------------------------------------------------------------------

void TListePatcheursNetBaseTLX::SupprimerDoublonsCoursPrevisionnels() {
    TXiCoursPrevisionnel* cours = FBaseXiBrv ? FBaseXiBrv->XiCoursPrevisionnel() : nullptr;
    TXiServicePrevisionnel* services = FBaseXiBrv ? FBaseXiBrv->XiServicePrevisionnel() : nullptr;
    auto service = Base()->GetService<IServiceCoursPrevisionnel>();
    if (!cours || !services || !service) return;
    std::map<uint32_t, std::vector<uint32_t>> servicesParAlignement;
    for (uint32_t s : services->TousLesNumeros())
        if (const uint32_t alignement = services->NumeroAlignementPrevDuService(s))
            servicesParAlignement[alignement].push_back(s);
    for (uint32_t numero : cours->TousLesNumeros()) {
        if (!cours->Existe(numero)) continue;
        const uint32_t alignement = liste_patcheurs_netbase_tlx::Ligne(cours, numero).NumeroAlignementPrev;
        if (alignement == 0) continue;
        for (uint32_t s : servicesParAlignement[alignement]) {
            const uint32_t doublon = cours->ChercherCoursPrev(s, 0);
            if (!doublon || !cours->Existe(doublon)) continue;
            try {
                service->Supprimer(doublon);
                AjouterErreur(Format(u"Doublon service prévisionnel pour le CoursPrevisionnel %d", int32_t(doublon)));
            } catch (const Exception&) {
            }
        }
    }
}

void TListePatcheursNetBaseTLX::ViderAlternanceVide() {
    TXiAlternance* alternances = FBaseXiBrv ? FBaseXiBrv->XiAlternance() : nullptr;
    if (!alternances) return;
    const uint32_t vide = alternances->NumeroAlternancePredefinie(OCA_Vide);
    if (!alternances->Existe(vide)) return AjouterErreur(u"AlternanceVide inexistante");
    TypeAlternance alternance = liste_patcheurs_netbase_tlx::Ligne(alternances, vide);
    if ((alternance.DomaineAlternance * liste_patcheurs_netbase_tlx::ToutesSemaines()).EstVide()) return;
    alternance.DomaineAlternance = TypeDomaine();
    alternances->ModifierArticleSansControle(vide, alternance);
    AjouterErreur(u"Domaine non vide dans AlternanceVide");
}

// Courses ---------------------------------------------------------------------------------------

void TListePatcheursNetBaseTLX::SupprimerCoursFantomes() {
    TXiCours* cours = FBaseXiBrv ? FBaseXiBrv->XiCours() : nullptr;
    TXiRelationCours* familles = FBaseXiBrv ? FBaseXiBrv->XiRelationCours() : nullptr;
    if (!cours || !familles) return;
    auto service = Base()->GetService<IServiceCours>();
    for (uint32_t numero : cours->TousLesNumeros()) {
        if (!cours->Existe(numero)) continue;
        const TypeCours& c = liste_patcheurs_netbase_tlx::Ligne(cours, numero);
        const uint32_t pere = familles->PereDeCours(numero);
        const bool fantome = c.Parente != familles->ParenteDeCours(numero) || c.NumeroCoursPere != pere ||
                             (pere != numero && familles->NombreFils(numero) != 0);
        if (!fantome) continue;
        bool supprime = false;
        try {
            supprime = service && service->SupprimerCours(numero, {cAutoriserSuppressionVerrouilles}).Empty();
        } catch (const Exception&) {
        }
        AjouterErreur(Format(supprime ? u"Cours fantôme %u détecté, supprimé" : u"Cours fantôme %u détecté, échec suppression",
                             numero));
    }
}

void TListePatcheursNetBaseTLX::CorrigerPrecisionsSallePourGroupe() {
    TXiSaisiePrecision* precisions = FBaseXiBrv ? FBaseXiBrv->XiSaisiePrecision() : nullptr;
    TXiRelationCoursRessource* relations = FBaseXiBrv ? FBaseXiBrv->XiRelationCoursRessource() : nullptr;
    if (!precisions || !relations) return;
    auto service = Base()->GetService<IServiceSaisiePrecision>();
    for (uint32_t numero : precisions->TousLesNumeros()) {
        if (!precisions->Existe(numero)) continue;
        const TypeSaisiePrecision& precision = liste_patcheurs_netbase_tlx::Ligne(precisions, numero);
        const uint32_t relation = precision.NumeroRelationCoursRessource;
        if (precision.FormePrecision != fpRessourceExclusive || !relations->Existe(relation)) continue;
        const TypeRelationCoursRessource& lien = liste_patcheurs_netbase_tlx::Ligne(relations, relation);
        if (lien.GenreRessource != Salle) continue;
        String nom;
        if (FBaseXiBrv->XiSalle() && FBaseXiBrv->XiSalle()->Existe(lien.NumeroRessource))
            nom = liste_patcheurs_netbase_tlx::Ligne(FBaseXiBrv->XiSalle(), lien.NumeroRessource).Nom;
        int32_t mode = 0;
        if (FBaseXiBrv->XiCours()->Existe(lien.NumeroCours))
            mode = int32_t(liste_patcheurs_netbase_tlx::Ligne(FBaseXiBrv->XiCours(), lien.NumeroCours).ModeRepartitionReel);
        const String texte = Format(u"!!! SALLE %u (%s) PRECISEE POUR GROUPE dans cours %u répartition %d",
                                    lien.NumeroRessource, nom, lien.NumeroCours, mode);
        try {
            if (!service) throw Exception(u"");
            service->ModifierFormePrecision(numero, fpRessourcePrimaire);
            AjouterErreur(u"REPARE : " + texte);
        } catch (const Exception&) {
            AjouterErreur(u"NON REPARE : " + texte);
        }
    }
}

void TListePatcheursNetBaseTLX::RenumeroterIdentsSiCompteurEnFin() {
    if (!FBaseXiBrv) return;
    TXiClientServeur_* tables[] = {FBaseXiBrv->XiCours(), FBaseXiBrv->XiRelationCoursRessource(),
                                   FBaseXiBrv->XiPrecisionDroit()};
    if (std::none_of(std::begin(tables), std::end(tables),
                     [](TXiClientServeur_* t) { return t && t->CompteurIdent() >= SeuilCompteurIdents; }))
        return;
    for (TXiClientServeur_* table : tables) {
        if (!table) continue;
        void* record = table->ObtenirTampon();
        // Written one by one in their former order, then moved up by one from the top, so that two
        // articles never hold the same ident on the way.
        auto ecrire = [&](uint32_t ANumero, uint32_t AIdent) {
            table->TryLireArticle(ANumero, record);
            table->SetIdentArticle(record, AIdent);
            return table->Remplacer(ANumero, record);
        };
        std::vector<uint32_t> numeros;
        table->NumerosParIdent(numeros);
        table->SetCompteurIdent(0);
        for (uint32_t numero : numeros)
            if (ecrire(numero, table->CompteurIdent())) table->SetCompteurIdent(table->CompteurIdent() + 1);
        table->SetCompteurIdent(table->CompteurIdent() + 1);
        table->NumerosParIdent(numeros);
        for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) ecrire(*it, table->IdentDeNumero(*it) + 1);
        table->RendreTampon(record);
    }
    // The file still holds the former idents, which the commands appended from now on would
    // not name: it is to be written whole before the base takes any change.
    if (FNetBase) FNetBase->DemanderEnregistrementEntier();
}

void TListePatcheursNetBaseTLX::CorrigerModeRepartitionCoursSimples() {
    TXiCours* cours = FBaseXiBrv ? FBaseXiBrv->XiCours() : nullptr;
    if (!cours) return;
    for (uint32_t numero : cours->TousLesNumeros()) {
        if (!cours->Existe(numero)) continue;
        TypeCours c = liste_patcheurs_netbase_tlx::Ligne(cours, numero);
        if (c.Parente != CoursSimple || (c.ModeRepartition == TypeModeRepartition::Aucun && c.ModeRepartitionReel == TypeModeRepartition::Aucun)) continue;
        c.ModeRepartition = TypeModeRepartition::Aucun;
        c.ModeRepartitionReel = TypeModeRepartition::Aucun;
        cours->ModifierArticleSansControle(numero, c);
        AjouterErreur(Format(u"Mode répartition incorrect sur cours simple %d", int32_t(numero)));
    }
}

void TListePatcheursNetBaseTLX::SupprimerSubstitutsSansRessource() {
    TXiCours* cours = FBaseXiBrv ? FBaseXiBrv->XiCours() : nullptr;
    TXiRelationCoursRessource* relations = FBaseXiBrv ? FBaseXiBrv->XiRelationCoursRessource() : nullptr;
    auto service = Base()->GetService<IServiceCours>();
    if (!cours || !relations || !service) return;
    for (uint32_t numero : cours->TousLesNumeros()) {
        if (!cours->Existe(numero)) continue;
        const TypeStatutCours statut = liste_patcheurs_netbase_tlx::Ligne(cours, numero).StatutCours;
        if (statut != EnseignementRemplacement && statut != EnseignementAnnule && statut != EnseignementPermanence)
            continue;
        if (!relations->NumerosRelationsDuCours(numero).empty()) continue;
        try {
            const bool supprime = service->SupprimerCours(numero, {cAutoriserSuppressionVerrouilles}).Empty();
            AjouterErreur(Format(supprime ? u"Cours substitut sans ressource %u détecté, supprimé"
                                          : u"Cours substitut sans ressource %u détecté, echec suppression",
                                 numero));
        } catch (const Exception&) {
        }
    }
}

// People, report cards and groups ---------------------------------------------------------------

void TListePatcheursNetBaseTLX::RenouvelerMotsDePasseResponsables() {
    TXiResponsable* responsables = FBaseXiBrv ? FBaseXiBrv->XiResponsable() : nullptr;
    auto service = Base()->GetService<IServiceResponsable>();
    if (!responsables || !service) return;
    // The guardian service draws the passwords from the system's generator; the result, which
    // names the guardians refused, is dropped with any exception, so no login or password is
    // reported.
    const std::vector<uint32_t> numeros = responsables->TousLesNumeros();
    try {
        service->ModifierMotDePasseAleatoireTableau(numeros, OOT_ContinuerSiErreur);
    } catch (const Exception&) {
    }
}

void TListePatcheursNetBaseTLX::CorrigerEntetesBulletins() {
    TXiBulletin* bulletins = FBaseXiBrv ? FBaseXiBrv->XiBulletin() : nullptr;
    TXiEntete* entetes = FBaseXiBrv ? FBaseXiBrv->XiEntete() : nullptr;
    auto service = Base()->GetService<IServiceBulletin>();
    if (!bulletins || !entetes || !service) return;
    for (uint32_t numero : bulletins->TousLesNumeros()) {
        if (!bulletins->Existe(numero) || entetes->Existe(liste_patcheurs_netbase_tlx::Ligne(bulletins, numero).NumeroEntete)) continue;
        try {
            service->ModifierNumeroEntete(numero, entetes->NumeroEntetePrincipal());
        } catch (const Exception&) {
        }
    }
}

void TListePatcheursNetBaseTLX::VerifierLiensPartiesGroupes() {
    std::vector<uint32_t> groupes;
    AppliquerOperation(u"TVerificateurGroupe.VerifierLiensPartiesDeGroupe", &groupes);
    if (!groupes.empty() && FBaseXiBrv)
        Rapport().Add(u"Des groupes ont été modifiés.", u"VerifierLiensPartiesGroupes", groupes, FBaseXiBrv->XiGroupe());
}

void TListePatcheursNetBaseTLX::ActualiserGenreNotationGroupes() {
    TXiGroupe* groupes = FBaseXiBrv ? FBaseXiBrv->XiGroupe() : nullptr;
    auto service = Base()->GetService<IServiceGroupe>();
    if (!groupes) return;
    if (!service) return SignalerIndisponible(u"ActualiserGenreNotation");
    for (uint32_t numero : groupes->TousLesNumeros())
        if (groupes->Existe(numero) && numero != groupes->NumeroGroupeVide()) service->ActualiserGenreNotation(numero);
}

// Substitutes -----------------------------------------------------------------------------------

template <class F>
void TListePatcheursNetBaseTLX::SansVerrouSemaines(F AOperation) {
    auto configuration = Base()->GetService<IServiceParametresConfiguration>();
    if (!configuration || !FBaseXiBrv || !FBaseXiBrv->ParametresConfiguration()) return;
    const TypeDomaine verrou = FBaseXiBrv->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage;
    configuration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
    try {
        AOperation();
    } catch (...) {
        configuration->ModifierDomaineVerrouillageSemaines(verrou);
        throw;
    }
    configuration->ModifierDomaineVerrouillageSemaines(verrou);
}

void TListePatcheursNetBaseTLX::FairePlaceTousSubstitutsSansVerrou() {
    auto service = Base()->GetService<IServiceSubstitut>();
    if (!service) return SignalerIndisponible(u"FairePlaceTousSubstituts");
    SansVerrouSemaines([&] {
        try {
            service->FairePlaceTousSubstituts(liste_patcheurs_netbase_tlx::ToutesSemaines());
        } catch (const Exception&) {
            AjouterErreur(u"Echec sur correction pour FairePlaceTousSubstituts");
        }
    });
}

void TListePatcheursNetBaseTLX::CreerAnnulationsManquantesSansVerrou() {
    auto service = Base()->GetService<IServiceAbsenceRessource>();
    if (!service) return SignalerIndisponible(u"CreerLesAnnulationsCoursManquantesDues");
    SansVerrouSemaines([&] {
        try {
            service->CreerLesAnnulationsCoursManquantesDues();
        } catch (const Exception&) {
            AjouterErreur(u"Echec sur correction pour CreerLesAnnulationsCoursManquantesDues");
        }
    });
}

void TListePatcheursNetBaseTLX::MettreAJourAnnulationsPourFairePlace() {
    auto service = Base()->GetService<IServiceSubstitut>();
    if (!service) return SignalerIndisponible(u"MettreAJourAnnulationsPourFairePlace");
    service->MettreAJourAnnulationsPourFairePlace(liste_patcheurs_netbase_tlx::ToutesSemaines());
}

void TListePatcheursNetBaseTLX::CorrigerSemainesRelationsSubstitut() {
    TXiRelationCoursSubstitut* relations = FBaseXiBrv ? FBaseXiBrv->XiRelationCoursSubstitut() : nullptr;
    TXiCours* cours = FBaseXiBrv ? FBaseXiBrv->XiCours() : nullptr;
    auto service = Base()->GetService<IServiceRelationCoursSubstitut>();
    if (!relations || !cours) return;
    for (uint32_t numero : relations->TousLesNumeros()) {
        if (!relations->Existe(numero)) continue;
        const TypeRelationCoursSubstitut relation = liste_patcheurs_netbase_tlx::Ligne(relations, numero);
        // A relation whose normal course is gone has no weeks to compare with: reported, left to
        // the relation table's verifier.
        if (!cours->Existe(relation.NumeroCoursNormal)) {
            AjouterErreur(Format(u"Relation de substitution %u sans cours normal %u", numero, relation.NumeroCoursNormal));
            continue;
        }
        const TypeDomaine enTrop = relation.Domaine * liste_patcheurs_netbase_tlx::ToutesSemaines() -
                                   liste_patcheurs_netbase_tlx::Ligne(cours, relation.NumeroCoursNormal).DomaineCours;
        if (enTrop.EstVide()) continue;
        if (!service) return SignalerIndisponible(u"IServiceRelationCoursSubstitut.ModifierDomaine");
        service->ModifierDomaine(numero, enTrop, TypeDomaine());
    }
}

void TListePatcheursNetBaseTLX::FairePlaceTousSubstituts() {
    auto service = Base()->GetService<IServiceSubstitut>();
    if (!service) return SignalerIndisponible(u"FairePlaceTousSubstituts");
    try {
        service->FairePlaceTousSubstituts(liste_patcheurs_netbase_tlx::ToutesSemaines());
    } catch (const Exception&) {
    }
}

// Overlapping courses ---------------------------------------------------------------------------

bool TListePatcheursNetBaseTLX::DepositionnerCoursBloque(uint32_t ACours) {
    TXiCours* cours = FBaseXiBrv ? FBaseXiBrv->XiCours() : nullptr;
    if (!cours || !cours->Existe(ACours)) return false;
    const TypeCours c = liste_patcheurs_netbase_tlx::Ligne(cours, ACours);
    const bool substitution = c.StatutCours == EnseignementRemplacement || c.StatutCours == EnseignementAnnule ||
                              c.StatutCours == EnseignementPermanence;
    if ((!substitution && c.StatutCours != EnseignementNormal) || c.Parente == CoursFils ||
        (c.Etat != Impose && c.Etat != Pose))
        return false;
    TAnalyseurSuperposition analyseur(FBaseXiBrv, substitution ? cAnalyseTlxSemaine : cAnalyseNormauxTlxAnnuel,
                                      cAnnulationsModeNormal);
    const TypePlaceEtDuree place{c.Place, c.Duree, c.Periode, c.DomaineCours};
    const bool genants = analyseur.GenantsExistent(ACours, place, {rasGenantsSimples, rasGenantsFreres});
    if (genants) {
        auto placement = Base()->GetService<IServicePlacementCoursDirect>();
        if (!placement) {
            SignalerIndisponible(u"IServicePlacementCoursDirect.Deposer");
            return genants;
        }
        const uint32_t liste[] = {ACours};
        placement->Deposer(liste, liste_patcheurs_netbase_tlx::ToutesSemaines(), TypeDomaine(),
                           {cAutoriserDeposeVerrouilles, cAutoriserDeposeCloture});
    }
    return genants;
}

void TListePatcheursNetBaseTLX::DepositionnerCoursPartiesMalLiees() {
    std::vector<uint32_t> parties;
    AppliquerOperation(u"TVerificateurPartieDeClasse.VerifierLiensSiEleveCommunEntreParties", &parties);
    TXiRelationCoursRessource* relations = FBaseXiBrv ? FBaseXiBrv->XiRelationCoursRessource() : nullptr;
    if (!relations) return;
    const TypeEnsembleStatut tousStatuts{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                                         EnseignementAnnule, EnseignementPermanence};
    TypeEnsembleCardinal deposes;
    for (uint32_t partie : parties)
        for (uint32_t c : relations->NumerosCoursDeLaRessource(PartieDivision, partie, tousStatuts,
                                                               liste_patcheurs_netbase_tlx::ToutesSemaines(), {}, true))
            if (DepositionnerCoursBloque(c)) deposes.Add(c);
    if (deposes.Count() > 0)
        Rapport().Add(u"Des cours ont été dépositionnés.", u"VerifierPartiesMalLieesEtSuperposition", deposes.Items(),
                      FBaseXiBrv->XiCours());
}

void TListePatcheursNetBaseTLX::CorrigerRepartitionSallePeriodesMonosemaines() {
    TypeEnsembleCardinal modifies, manuels;
    CorrigerRepartitionSalles(modifies, manuels);
    if (modifies.Count() > 0 || manuels.Count() > 0) AjouterErreur(u"Correction répartition salles monosemaines");
    if (modifies.Count() > 0)
        Rapport().Add(u"Des cours ont eu leurs périodes modifiées.", u"CorrigerRepartitionSallePeriodesMonosemaines",
                      modifies.Items(), FBaseXiBrv->XiCours());
    if (manuels.Count() > 0)
        Rapport().Add(u"Des cours ont des périodes sans doute mal définies, avec correction amuelle requise.",
                      u"CorrigerRepartitionSallePeriodesMonosemaines", manuels.Items(), FBaseXiBrv->XiCours());
}

void TListePatcheursNetBaseTLX::CorrigerRepartitionSalles(TypeEnsembleCardinal& AModifies,
                                                          TypeEnsembleCardinal& AManuels) {
    TXiCours* cours = FBaseXiBrv ? FBaseXiBrv->XiCours() : nullptr;
    TXiRelationCoursRessource* liens = FBaseXiBrv ? FBaseXiBrv->XiRelationCoursRessource() : nullptr;
    TXiRelationSalles* groupes = FBaseXiBrv ? FBaseXiBrv->XiRelationSalles() : nullptr;
    TXiSalle* salles = FBaseXiBrv ? FBaseXiBrv->XiSalle() : nullptr;
    TXiCalendrier* calendriers = FBaseXiBrv ? FBaseXiBrv->XiCalendrier() : nullptr;
    auto service = Base()->GetService<IServiceCours>();
    if (!cours || !liens || !groupes || !salles || !calendriers || !service || !FBaseXiBrv->ParametresAnnee()) return;
    const TypeDomaine toutes = liste_patcheurs_netbase_tlx::ToutesSemaines();
    const TypeDomaine h = FBaseXiBrv->ParametresAnnee()->DomainesFrequences()[H] * toutes;
    // Zero when there is no weekly calendar or several.
    const uint32_t hebdomadaire = calendriers->CalendrierDuModele(TypeModeleCalendrier::Hebdomadaire);
    constexpr uint32_t tousMembres = SallesSimplesDuGroupe | SousGroupesDuGroupe | SallesSimplesDesSousGroupes;
    const TypeOptionsModifRessource ajout{cSupprimerDePereSiInutilisee, cAutoriserAjoutFeriePur};
    const TypeOptionsModifRessource retrait{cSupprimerDePereSiInutilisee};

    // The room links of the courses of the weekly calendar, by room then course; R the link's
    // weeks, C and P those of its course.
    struct TLien {
        uint32_t Relation, Cours, Salle;
        TypeDomaine R, C, P;
        TypeParenteCours Parente;
    };
    std::vector<uint32_t> relations;
    for (uint32_t s : salles->TousLesNumeros())
        for (uint32_t r : liens->NumerosRelationsDeLaRessource(s, Salle)) relations.push_back(r);
    const auto lien = [&](uint32_t ARelation) -> std::optional<TLien> {
        if (!liens->Existe(ARelation)) return std::nullopt;
        const TypeRelationCoursRessource& r = liste_patcheurs_netbase_tlx::Ligne(liens, ARelation);
        if (!cours->Existe(r.NumeroCours)) return std::nullopt;
        const TypeCours& c = liste_patcheurs_netbase_tlx::Ligne(cours, r.NumeroCours);
        if (c.NumeroCalendrier != hebdomadaire) return std::nullopt;
        return TLien{ARelation,           r.NumeroCours,         r.NumeroRessource, r.DomaineRelation * toutes,
                     c.DomaineCours * toutes, c.DomainePotentiel * toutes, c.Parente};
    };
    const auto modifier = [&](uint32_t ACours, uint32_t ARetiree, uint32_t AMise, const TypeDomaine& ASemaines,
                              const TypeOptionsModifRessource& AOptions) {
        return service->ModifierRessourceCours(ACours, Salle, ARetiree, AMise, ASemaines, AOptions).Empty();
    };

    // Rooms held on no week of the year, or on none of the course's: moved to a room of the same
    // family the course holds on other weeks, else taken off when outside the year.
    for (uint32_t relation : relations) {
        const auto l = lien(relation);
        if (!l || !((l->R * h).EstVide() || (!l->C.EstVide() && (l->R * l->C).EstVide()))) continue;
        std::vector<uint32_t> candidats;
        if (const uint32_t groupe = groupes->GroupeDeLaSalle(l->Salle)) {
            candidats.push_back(groupe);
            if (const uint32_t dessus = groupes->GroupeDeLaSalle(groupe)) candidats.push_back(dessus);
        }
        const std::vector<uint32_t> membres = groupes->NumerosSallesDuGroupe(l->Salle, tousMembres);
        candidats.insert(candidats.end(), membres.begin(), membres.end());
        for (uint32_t membre : membres)
            for (uint32_t m : groupes->NumerosSallesDuGroupe(membre, tousMembres)) candidats.push_back(m);
        if (candidats.empty()) continue;
        bool deplacee = false;
        for (uint32_t candidat : candidats) {
            for (uint32_t autre : liens->NumerosRelationsDuCoursEtDeLaRessource(l->Cours, Salle, candidat))
                if (liens->Existe(autre) &&
                    (liste_patcheurs_netbase_tlx::Ligne(liens, autre).DomaineRelation * l->R).EstVide() &&
                    modifier(l->Cours, l->Salle, candidat, l->R, ajout))
                    deplacee = true;
            if (deplacee) break;
        }
        if (deplacee)
            AModifies.Add(l->Cours);
        else if ((l->R * h).EstVide() && modifier(l->Cours, l->Salle, 0, l->R, retrait))
            AModifies.Add(l->Cours);
        else
            AManuels.Add(l->Cours);
    }

    // A child course holding a room of a group on part of its weeks: the room on all of them, the
    // group off.
    for (uint32_t relation : relations) {
        const auto l = lien(relation);
        if (!l || l->Parente != CoursFils || l->R == l->P) continue;
        const uint32_t groupe = groupes->GroupeDeLaSalle(l->Salle);
        if (!groupe) continue;
        bool accepte = modifier(l->Cours, 0, l->Salle, l->P - l->R, ajout);
        if (accepte) {
            AModifies.Add(l->Cours);
            accepte = modifier(l->Cours, groupe, 0, toutes, retrait);
        }
        if (!accepte) AManuels.Add(l->Cours);
    }

    // A room missing from its course only outside the year, where it can be shared: added there.
    for (uint32_t relation : relations) {
        const auto l = lien(relation);
        if (!l) continue;
        const TypeDomaine manquantes = l->P - l->R;
        if (manquantes.EstVide() || !(manquantes * h).EstVide()) continue;
        if (!salles->EstMultiOccurrence(l->Salle) && !groupes->GroupeDeLaSalle(l->Salle)) continue;
        if (modifier(l->Cours, 0, l->Salle, manquantes, ajout))
            AModifies.Add(l->Cours);
        else
            AManuels.Add(l->Cours);
    }
}

void TListePatcheursNetBaseTLX::DepositionnerCoursHebdomadairesSurMonoQuinzaines() {
    TXiCours* cours = FBaseXiBrv ? FBaseXiBrv->XiCours() : nullptr;
    TXiPeriodeCalendrier* periodes = FBaseXiBrv ? FBaseXiBrv->XiPeriodeCalendrier() : nullptr;
    auto* liens = FBaseXiBrv ? FBaseXiBrv->XiRelationAlternancePeriodeCalendrierCalendrier() : nullptr;
    if (!cours || !periodes || !liens || !FBaseXiBrv->ParametresAnnee()) return;
    const TypeDomaine toutes = liste_patcheurs_netbase_tlx::ToutesSemaines();
    const TypeDomainesFrequences& frequences = FBaseXiBrv->ParametresAnnee()->DomainesFrequences();
    // The periods lying wholly in one fortnight (an empty one counts), with their weeks.
    std::vector<std::pair<uint32_t, TypeDomaine>> monoQuinzaines;
    for (uint32_t p : periodes->TousLesNumeros()) {
        if (!periodes->Existe(p)) continue;
        const TypeDomaine domaine = liste_patcheurs_netbase_tlx::Ligne(periodes, p).DomainePeriode * toutes;
        if (domaine <= frequences[QZ1] * toutes || domaine <= frequences[QZ2] * toutes)
            monoQuinzaines.emplace_back(p, domaine);
    }
    if (monoQuinzaines.empty()) return;
    TypeEnsembleCardinal deposes;
    for (uint32_t numero : cours->TousLesNumeros()) {
        if (!cours->Existe(numero)) continue;
        const TypeCours c = liste_patcheurs_netbase_tlx::Ligne(cours, numero);
        if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils || (c.Etat != Impose && c.Etat != Pose) ||
            c.Periode != SemaineAB || c.DomainePotentiel * toutes == toutes)
            continue;
        const bool candidat = std::any_of(monoQuinzaines.begin(), monoQuinzaines.end(), [&](const auto& APeriode) {
            return liens->ExisteRelationPeriodeCalendrier(APeriode.first, c.NumeroCalendrier) &&
                   APeriode.second <= c.DomaineCours;
        });
        if (!candidat) continue;
        TAnalyseurSuperposition analyseur(FBaseXiBrv, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
        TypePlaceEtDuree place;
        cours->GetPlaceEtDuree(numero, place);
        analyseur.ChercherGenants(numero, place, {});
        cours->GetPlaceEtDuree(numero, place);
        if (!analyseur.GenantsExistent(numero, place, {rasGenantsSimples})) continue;
        deposes.Add(numero);
        try {
            if (auto placement = Base()->GetService<IServicePlacementCoursDirect>()) {
                const uint32_t liste[] = {numero};
                placement->Deposer(liste, toutes, TypeDomaine(), {cAutoriserDeposeVerrouilles, cAutoriserDeposeCloture});
            }
        } catch (const Exception&) {
        }
    }
    if (deposes.Count() > 0)
        Rapport().Add(u"Des cours ont été dépositionnés.", u"CorrigerSuperpositionCoursHMonoQuinzaine", deposes.Items(),
                      cours);
}
