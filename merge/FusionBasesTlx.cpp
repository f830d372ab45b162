#include "merge/FusionBasesTlx.h"

#include "data/persistence/ListeNetBases.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "declarations/calendar/ServiceTrajetSite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/grid/PoidsCours.h"
#include "engine/placement/PlacementCours.h"
#include "engine/placement/TransfertCours.h"
#include "engine/violations/GestionViolationsBase.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/ApplicationServeurTlx.h"
#include "merge/BaseSourceFusion.h"
#include "merge/ConversionsGrilleFusion.h"
#include "merge/FusionsTablesTlx.h"
#include "merge/OptionsFusion.h"
#include "merge/PlacementCoursFusionnes.h"
#include "merge/tables/FusionEtablissementBase.h"
#include "merge/tables/FusionSousItem.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "tables/common/ServicesBase.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

TLX_CLASS_IMPL(TFusionBasesTlx)

namespace fusion_bases_tlx {

IResultats TousLesResultats(IErreur* AErreur) {
    IResultats resultats;
    if (!AErreur) return resultats;
    resultats.push_back(ComPtr<IResultat>(AErreur));
    IResultats descendants;
    AErreur->GetTousResultats(descendants);
    resultats.insert(resultats.end(), descendants.begin(), descendants.end());
    return resultats;
}

bool EstErreurArticle(IResultat* AResultat) {
    auto* objet = dynamic_cast<TObject*>(AResultat);
    return objet && objet->InheritsFrom(ClassOf<TErreurFusionArticle>());
}

// Structural-forecast bases: their last eight characters, without case.
bool EstBaseStructures(const String& AFichier) {
    static const String extension = u".Str.Tlx";
    return AFichier.size() >= extension.size() &&
           SameText(StringView(AFichier).substr(AFichier.size() - extension.size()), extension);
}

bool EstFichierDeLaBase(const String& AFichier, int32_t ABase) {
    TNetBase* base = GetNetBase(ABase);
    if (!base || base->NomFichier().empty()) return false;
    std::error_code erreur;
    const auto a = std::filesystem::weakly_canonical(ToUtf8(AFichier), erreur);
    const auto b = std::filesystem::weakly_canonical(ToUtf8(base->NomFichier()), erreur);
    return !erreur && a == b;
}

void Signaler(const String& AMessage) {
    MessageSimple(true, AMessage, u"", GMS_Erreur, {BMS_OK}, nullptr, false, true);
}

// A file the entry points refuse before opening anything: the message, empty when accepted.
String RefusFichier(const String& AFichier, int32_t ADestination) {
    if (EstBaseStructures(AFichier)) return RS_BaseStructures;
    if (EstFichierDeLaBase(AFichier, ADestination)) return RS_BaseOuverte;
    return {};
}

TBaseXiBrv* BaseBrv(int32_t ANumero) {
    TNetBase* base = GetNetBase(ANumero);
    return base ? dynamic_cast<TBaseXiBrv*>(base->BaseXi()) : nullptr;
}

// The run in the open base's information log, success or failure; never fails.
void EnregistrerOperation(TBaseXiBrv* ABase, TypeInfoBaseOperation AOperation, bool AReussie) {
    if (!ABase) return;
    fusion_tlx::SansEchec([&] {
        ComPtr<IServiceInformationBase> service = ABase->GetService<IServiceInformationBase>();
        if (!service) return;
        uint32_t numero = 0;
        if (AReussie)
            service->Creer(AOperation, numero);
        else
            service->CreerEnErreur(AOperation, numero);
    });
}

} // namespace fusion_bases_tlx

// TFusionBasesTlx ------------------------------------------------------------------------------

TFusionBasesTlx::~TFusionBasesTlx() {
    if (!FTransaction) return;
    ComPtr<ITransactionBase> transaction = std::move(FTransaction);
    // Unwinding already: the rollback's own failure cannot be told.
    try {
        transaction->Annuler();
    } catch (...) {
    }
}

void TFusionBasesTlx::DebuterTransaction() {
    TBaseXi* destination = BaseXiDest();
    if (!FEnUneTransaction || FTransaction || !destination || !destination->GestionnaireTransactions()) return;
    destination->DebuterTransaction(false, FTransaction);
}

void TFusionBasesTlx::ValiderTransaction() {
    if (!FTransaction) return;
    // Taken first: a commit that fails (a journal that cannot be written) is not rolled back after.
    ComPtr<ITransactionBase> transaction = std::move(FTransaction);
    transaction->Valider();
}

void TFusionBasesTlx::InitialiserFusionsTables() {
    AjouterFusionsTablesTlx(*this);
}

void TFusionBasesTlx::FaireAvantFusionnerAvec(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TNetParametresFusion* parametres = ParametresFusion();
    bool reussi = true;
    switch (parametres->ModeEnCours()) {
    case MF_TestConformite:
        if (parametres->Mode() == MF_Fusion) reussi = DetecterAmenagements() && VerifierCompatibiliteBases();
        break;
    case MF_Fusion:
        // Headless, the options keep the values the entry point gave the record, and the source's
        // establishment without a number takes the one the options offer by default (else it
        // would come in as one more establishment).
        if (TypeParametreTlxFusion* record = ParametreTlxFusion();
            !DialoguesFusion() && record->ContextesFusion.Contains(cfChoixEtablissement) && record->NumeroRNE.empty())
            record->NumeroRNE = ProposerOptionsFusion(BaseBrvSrc(), BaseBrvDest(), *record, FNomSource,
                                                      NomCourtNetBase(parametres->IBaseDest()))
                                    .NumeroRNE;
        if (IDialoguesFusion* dialogues = DialoguesFusion()) {
            // The form waits in a loop that serves the clients' orders: the open base current.
            TBaseCouranteFusion surDestination(parametres->IBaseDest());
            reussi = ChoisirOptionsFusion(BaseBrvSrc(), BaseBrvDest(), *ParametreTlxFusion(), FNomSource,
                                          NomCourtNetBase(parametres->IBaseDest()), dialogues);
            if (reussi && parametres->Mode() == MF_Fusion)
                FRapport = CreerRapportFusion(BaseBrvSrc(), BaseBrvDest(), *ParametreTlxFusion(), false, FNomSource,
                                              NomCourtNetBase(parametres->IBaseDest()));
        }
        if (reussi)
            if (auto* etablissements =
                    dynamic_cast<TFusionEtablissementBase*>(FusionTable(ClassOf<TXiEtablissementBase>())))
                etablissements->AlignerPrincipalSource();
        // Opened once the options dialog is closed: its loop serves the clients' orders, which
        // must not fall into the run's transaction.
        if (reussi) DebuterTransaction();
        break;
    case MF_Conversion: // the grid is the caller's; the other parameter groups come from the source
        if (DialoguesFusion() && parametres->Mode() == MF_Conversion)
            FRapport = CreerRapportFusion(BaseBrvSrc(), BaseBrvDest(), *ParametreTlxFusion(), true, FNomSource,
                                          NomCourtNetBase(parametres->IBaseDest()));
        DebuterTransaction();
        reussi = ConvertirParametres();
        break;
    case MF_FusionClient:
        break;
    }
    if (reussi) return;
    AErreur = ComPtr<IErreur>(new TErreur(fusion_bases_tlx::RS_ErreurAvant));
    parametres->AddErreur(AErreur.get());
}

void TFusionBasesTlx::FaireApresFusionnerAvec(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TNetParametresFusion* parametres = ParametresFusion();
    const TypeModeFusion mode = parametres->ModeEnCours();
    if (mode == MF_Fusion || mode == MF_Conversion) {
        // Also after a raising pass: the sub-items then in take the authors then in.
        if (auto* sousItems = dynamic_cast<TFusionSousItem*>(FusionTable(ClassOf<TXiSousItem>())))
            sousItems->TraduireAuteurs();
        TerminerFusionCours();
    }
    if (mode == parametres->Mode()) FModeDemandeAcheve = true;
}

bool TFusionBasesTlx::DetecterAmenagements() {
    TBaseXiBrv* source = BaseBrvSrc();
    bool amenagements = TXi::NombreArticles(source->XiAbsenceRessource()) > 0;
    if (!amenagements) {
        TXiCours* cours = source->XiCours();
        std::vector<uint32_t> numeros;
        cours->TousLesNumeros(numeros);
        for (uint32_t n : numeros) {
            TypeCours c;
            if (cours->TryLireArticle(n, c) && EstStatutSubstitution(c.StatutCours)) {
                amenagements = true;
                break;
            }
        }
    }
    if (amenagements) ParametreTlxFusion()->ContextesFusion.Include(cfAmenagements);
    return true;
}

bool TFusionBasesTlx::VerifierCompatibiliteBases() {
    return VerifierPremierJourSemaine() && VerifierGrilleHoraire() && VerifierDatesAnnee() &&
           VerifierDomainesAnnee();
}

bool TFusionBasesTlx::VerifierPremierJourSemaine() {
    if (GrilleSrc().PremierJourSemaine() == GrilleDest().PremierJourSemaine()) return true;
    SignalerFusionImpossible(ParametresFusion()->IBaseDest(), fusion_bases_tlx::RS_PremiersJoursDifferents);
    return false;
}

bool TFusionBasesTlx::VerifierGrilleHoraire() {
    const TParametresGrille& src = GrilleSrc();
    const TParametresGrille& dest = GrilleDest();
    if (src.PlacesParSequence() == dest.PlacesParSequence() &&
        src.SequencesParJour() == dest.SequencesParJour() &&
        src.DureeSequenceEnMinutes() == dest.DureeSequenceEnMinutes())
        return true;
    SignalerFusionImpossible(ParametresFusion()->IBaseDest(), fusion_bases_tlx::RS_GrillesDifferentes);
    return false;
}

bool TFusionBasesTlx::VerifierDatesAnnee() {
    const TParametresAnnee& src = *BaseBrvSrc()->ParametresAnnee();
    const TParametresAnnee& dest = *BaseBrvDest()->ParametresAnnee();
    if (dest.DateDebutPremiereSemaine() != src.DateDebutPremiereSemaine() ||
        dest.DateFinDerniereSemaine() != src.DateFinDerniereSemaine()) {
        TypeContextesFusion& contextes = ParametreTlxFusion()->ContextesFusion;
        contextes = contextes_fusion::AvecDatesIncompatibles(contextes);
    }
    return true;
}

bool TFusionBasesTlx::VerifierDomainesAnnee() {
    TRequetesDomaines* src = BaseBrvSrc()->RequetesDomaines();
    TRequetesDomaines* dest = BaseBrvDest()->RequetesDomaines();
    if (src && dest && !(src->DomaineAnneeScolaire() == dest->DomaineAnneeScolaire())) {
        TypeContextesFusion& contextes = ParametreTlxFusion()->ContextesFusion;
        contextes = contextes_fusion::AvecDatesIncompatibles(contextes);
    }
    return true;
}

bool TFusionBasesTlx::ConvertirParametres() {
    TBaseXiBrv* src = BaseBrvSrc();
    TBaseXiBrv* dest = BaseBrvDest();
    try {
        if (ComPtr<IServiceParametresGrille> s = dest->GetService<IServiceParametresGrille>())
            ConvertirParametresGrille(s.get());
        // The single-user modes' passwords, as enciphered as the source keeps them.
        if (const TParametresMonoposte* m = src->ParametresMonoposte())
            if (TParametresMonoposte* d = dest->ParametresMonoposte())
                for (uint32_t mode : {1u, 2u}) d->SetMotDePasse(m->MotDePasse(mode), mode);
        ConvertirLibellesHoraires();
        // The year's number of weeks and its fortnights (weeks, colours, whether they are used).
        if (const TParametresAnnee* a = src->ParametresAnnee())
            if (TParametresAnnee* d = dest->ParametresAnnee()) {
                d->SetNombreSemaines(a->NombreSemaines());
                for (TypeFrequencePlace f : {H, QZ1, QZ2}) {
                    d->SetDomaineFrequence(f, a->DomainesFrequences()[f]);
                    d->SetCouleurFrequence(f, a->CouleurFrequence(f));
                }
                d->SetFrequencesActives(a->FrequencesActives());
            }
        if (const TParametresConfiguration* c = src->ParametresConfiguration())
            if (ComPtr<IServiceParametresConfiguration> s = dest->GetService<IServiceParametresConfiguration>()) {
                const auto& v = c->Valeurs();
                s->ModifierGestionParEleves(v.GestionParEleves);
                s->ModifierAfficherSequences(v.AfficherSequences);
                s->ModifierDisciplineProfesseurAffichee(v.DisciplineProfesseurAffichee);
                s->ModifierCommentaireBase(v.CommentaireBase);
            }
        if (const TParametresGEP* g = src->ParametresGEP())
            if (ComPtr<IServiceParametresGEP> s = dest->GetService<IServiceParametresGEP>()) {
                s->ModifierConformiteMEFSDepuisGEP(g->ConformiteMEFSDepuisGEP());
                s->ModifierNumeroServiceGEPAGenerer(g->NumeroServiceGEPAGenerer());
                s->ModifierBaseCreeeAPartirDePROECO(g->BaseCreeeAPartirDePROECO());
            }
        if (const TParametresCalculateur* k = src->ParametresCalculateur())
            if (ComPtr<IServiceParametresCalculateur> s = dest->GetService<IServiceParametresCalculateur>()) {
                const auto& v = k->Valeurs();
                s->ModifierRegrouperAutourDemiPension(v.RegrouperAutourDemiPension);
                s->ModifierOptionsCalculQuinzaines(v.OptionsCalculQuinzaines);
                s->ModifierInfosPoids(v.InfosPoids.LimiteMax, v.InfosPoids.LimiteMatin, v.InfosPoids.LimiteJournee,
                                      v.InfosPoids.LimiteApMidi);
                s->ModifierEtalerCoursSurSemaine_Optim(v.EtalerCoursSurSemaine_Optim);
                s->ModifierIndispANePasAppliquer(v.IndispANePasAppliquer);
                s->ModifierMaxContraintesParRessource(v.MaxContraintesParRessource);
            }
        if (const TParametresPrevisionnel* p = src->ParametresPrevisionnel())
            if (ComPtr<IServiceParametresPrevisionnel> s = dest->GetService<IServiceParametresPrevisionnel>()) {
                const auto& v = p->Valeurs();
                s->ModifierAffecterServicesSansDiscipline(v.AffecterServicesSansDiscipline);
                s->ModifierTenirCompteIndisposRepartition(v.TenirCompteIndisposRepartition);
                s->ModifierNombreElevesParClasseParDefaut(v.NombreElevesParClasseParDefaut);
                s->ModifierNombreElevesParGroupeParDefaut(v.NombreElevesParGroupeParDefaut);
            }
        if (const TParametresRessources* r = src->ParametresRessources())
            if (ComPtr<IServiceParametresRessources> s = dest->GetService<IServiceParametresRessources>())
                s->ModifierQuotiteProfesseurParDefaut(double(r->GetQuotiteProfesseurParDefaut()));
        if (const TParametresStatistiques* t = src->ParametresStatistiques())
            if (ComPtr<IServiceParametresStatistiques> s = dest->GetService<IServiceParametresStatistiques>()) {
                s->ModifierCompterTrousAutourDPProf(t->CompterTrousAutourDPProf());
                s->ModifierCompterTrousAutourDPClasse(t->CompterTrousAutourDPClasse());
            }
    } catch (const Exception&) {
        return false;
    }
    return true;
}

void TFusionBasesTlx::ConvertirParametresGrille(IServiceParametresGrille* AService) {
    TBaseXiBrv* src = BaseBrvSrc();
    TBaseXiBrv* dest = BaseBrvDest();
    const TParametresGrille& gs = *src->ParametresGrille();
    const TParametresGrille& gd = *dest->ParametresGrille();
    // What is held per working day follows its weekday; a weekday the destination does not work
    // is dropped.
    for (uint32_t jour = 0; jour < 7; ++jour) {
        if (!gs.JoursOuvres()[jour]) continue;
        const uint32_t rangSource = gs.NombreJoursOuvresParmi(jour);
        const uint32_t jourDest = gd.JourSemaineEnJourGrille(gs.JourGrilleEnJourSemaine(jour));
        if (jourDest >= 7 || !gd.JoursOuvres()[jourDest]) continue;
        const uint32_t rang = gd.NombreJoursOuvresParmi(jourDest);
        AService->ModifierJoursLibres(Matin, rang, gs.JoursLibres()[Matin][rangSource]);
        AService->ModifierJoursLibres(ApresMidi, rang, gs.JoursLibres()[ApresMidi][rangSource]);
        AService->ModifierJoursConcernesDemiPension(rang, gs.JoursConcernesDemiPension(rangSource));
    }
    // A place of the source's day: its length in destination places, moved by the sequences
    // added (or removed) at the start of the day.
    const int32_t decalage = int32_t(gd.PlacesParSequence()) * ParametreTlxFusion()->NbSequencesDebut;
    auto convertir = [&](uint32_t APlace) {
        return uint32_t(std::max<int32_t>(0, int32_t(conversions_grille_fusion::ConvertirNombrePlaces(APlace, src, dest)) + decalage));
    };
    const uint32_t placesJour = gd.PlacesParJour();
    const TypeDemiPension& dp = gs.DemiPension();
    if (dp.FFinDemiPension <= dp.FDebutDemiPension) {
        for (uint32_t i = 0; i < dp.FServices.size(); ++i)
            AService->ModifierDemiPensionServiceDebutFin(i, placesJour, placesJour + 1);
    } else {
        const uint32_t debut = std::min(convertir(dp.FDebutDemiPension), placesJour - 1);
        const uint32_t fin = std::max(std::min(convertir(dp.FFinDemiPension), placesJour), debut + 1);
        AService->ModifierDemiPensionDebutFin(debut, fin);
        for (uint32_t i = 0; i < dp.FServices.size(); ++i) {
            uint32_t d = convertir(dp.FServices[i].FDebutService), f = convertir(dp.FServices[i].FFinService);
            if (d < debut || d >= fin) d = debut;
            if (f > fin || f <= debut) f = fin;
            if (f <= d) f = d + 1;
            AService->ModifierDemiPensionServiceDebutFin(i, d, f);
        }
    }
    AService->ModifierDemiPensionActivations(dp.FActivation, gd.DemiPension().FActivationRepartition);
    // The half-day's limit, else the middle of the day and one sequence.
    uint32_t demiJournee = convertir(gs.PlaceDemiJourneeAbsence());
    if (demiJournee == 0 || demiJournee >= placesJour) {
        demiJournee = placesJour / 2 + gd.PlacesParSequence();
        if (demiJournee > placesJour) demiJournee = placesJour / 2;
    }
    AService->ModifierPlaceDemiJourneeAbsence(demiJournee);
    // The breaks between classes (the place after which each falls): the source's place when its
    // end is no end of a destination place inside the day, or when there is none (255).
    const int32_t minutesSource = gs.DureePlaceEnMinutes(), minutes = gd.DureePlaceEnMinutes();
    for (uint32_t i = 0; i < 2; ++i) {
        uint8_t place = gs.InterClasse().FPlace[i];
        const int32_t fin = (int32_t(place) + 1) * minutesSource;
        if (place != 255 && minutes > 0 && fin % minutes == 0) {
            const int32_t q = fin / minutes + decalage - 1;
            if (q >= 0 && q < int32_t(placesJour) && q < 255) place = uint8_t(q);
        }
        AService->ModifierInterClassePlace(TypeInterClasseDemiJournee(i + 1), place);
    }
    // The sites' settings (no service of their own: written as a service would), each break
    // inside the day and not at its very start or end.
    const TParametresSite* sitesSource = src->ParametresSite();
    TParametresSite* sites = dest->ParametresSite();
    if (!sitesSource || !sites) return;
    sites->SetGenreActivation(sitesSource->GenreActivation());
    for (uint32_t pause = 1; pause <= 3; ++pause) {
        sites->SetActivationPause(pause, sitesSource->ActivationPause(pause));
        const uint32_t place = convertir(sitesSource->PositionPause(pause));
        sites->SetPositionPause(pause, std::max<uint32_t>(1, std::min(place, placesJour - 1)));
    }
    sites->SetMaxChangementsProfs(sitesSource->MaxChangementsProfs());
    sites->SetMaxChangementsEleves(sitesSource->MaxChangementsEleves());
}

void TFusionBasesTlx::ConvertirLibellesHoraires() {
    TBaseXiBrv* src = BaseBrvSrc();
    TBaseXiBrv* dest = BaseBrvDest();
    const TParametresLibelle* ls = src->ParametresLibelle();
    TParametresLibelle* ld = dest->ParametresLibelle();
    if (!ls || !ld) return;
    const TParametresGrille& gs = *src->ParametresGrille();
    const TParametresGrille& gd = *dest->ParametresGrille();
    const uint32_t placesSource = gs.PlacesParJour(), placesJour = gd.PlacesParJour();
    const int32_t sequencesDebut = ParametreTlxFusion()->NbSequencesDebut;
    // The weeks' labels, and each sequence's name on the sequence it became; the destination's
    // labels first laid out for its grid, which was set after they were (a sequence or a place
    // beyond the former day would have no label to hold its time).
    ld->SetLibelleSemaineA(ls->LibelleSemaineA());
    ld->SetLibelleSemaineB(ls->LibelleSemaineB());
    ld->RemplirSequencesParDefaut();
    for (uint32_t sequence = 0; sequence < gs.SequencesParJour(); ++sequence) {
        const int32_t devenue = int32_t(sequence) + sequencesDebut;
        if (devenue < 0 || devenue >= int32_t(gd.SequencesParJour())) continue;
        ld->SetStrSequence(uint32_t(devenue), ls->GetStrSequence(sequence));
        for (TypeSortie sortie : {Ecran, Imprimante})
            ld->SetAffichageSequence(uint32_t(devenue), sortie, ls->GetAffichageSequence(sequence, sortie));
    }
    // The label of a source place given to a destination place; the end label of the day's last
    // place keeps whether it is shown.
    auto copier = [&](TypePositionPlage APosition, uint32_t ADe, uint32_t AVers) {
        ld->SetHeureLibelleHoraire(APosition, AVers, ls->GetHeureLibelleHoraire(APosition, ADe));
        ld->SetStrLibelleHoraire(APosition, AVers, ls->GetStrHeureLibelleHoraire(APosition, ADe));
        if (APosition == H_Fin && AVers + 1 == placesJour) return;
        for (TypeSortie sortie : {Ecran, Imprimante})
            ld->SetAffichageHeureLibelleHoraire(
                APosition, AVers, ls->GetAffichageHeureLibelleHoraire(APosition, ADe, sortie), sortie);
    };
    // Every place of the day first at its regular time from the converted day's start (shown on
    // the destination's sequences), so that a place no source place starts or ends on, between
    // two of them, has one too.
    ld->ReinitialiserLibellesHoraire();
    ld->RemplirLibelleHeures(0, H_Debut,
                             ls->GetHeureLibelleHoraire(H_Debut, 0) -
                                 double(gd.PlacesParSequence()) * sequencesDebut * double(gd.DureePlace()),
                             false, false);
    if (placesSource == placesJour && sequencesDebut == 0) {
        for (uint32_t p = 0; p < placesSource; ++p)
            for (TypePositionPlage position : {H_Debut, H_Fin}) copier(position, p, p);
        return;
    }
    // Through minutes: a place's start (its end) that falls on a destination place's start (end).
    const int32_t minutesSource = gs.DureePlaceEnMinutes(), minutes = gd.DureePlaceEnMinutes();
    if (minutesSource <= 0 || minutes <= 0) return;
    const int32_t decalage = int32_t(gd.PlacesParSequence()) * sequencesDebut;
    int32_t derniere = -1;
    for (uint32_t p = 0; p < placesSource; ++p) {
        const int32_t debut = int32_t(p) * minutesSource, fin = int32_t(p + 1) * minutesSource;
        if (debut % minutes == 0) {
            const int32_t q = debut / minutes + decalage;
            if (q >= 0 && q < int32_t(placesJour)) {
                copier(H_Debut, p, uint32_t(q));
                derniere = std::max(derniere, q);
            }
        }
        if (fin % minutes == 0) {
            const int32_t q = fin / minutes - 1 + decalage;
            if (q >= 0 && q < int32_t(placesJour)) {
                copier(H_Fin, p, uint32_t(q));
                derniere = std::max(derniere, q);
            }
        }
    }
    const double place = double(minutes) / (24 * 60);
    // The places added at the start of the day count back from the source's first one.
    const TDateTime premiere = ls->GetHeureLibelleHoraire(H_Debut, 0);
    for (int32_t q = 0; q < decalage && q < int32_t(placesJour); ++q) {
        const TDateTime heure = premiere - double(decalage - q) * place;
        ld->SetHeureLibelleHoraire(H_Debut, uint32_t(q), heure);
        ld->SetHeureLibelleHoraire(H_Fin, uint32_t(q), heure + place);
    }
    // The places after the source's day: an hour after the places an hour before them.
    if (60 % minutes != 0) return;
    const int32_t parHeure = 60 / minutes;
    for (int32_t q = std::max(derniere + 1, parHeure); q < int32_t(placesJour); ++q)
        for (TypePositionPlage position : {H_Debut, H_Fin})
            ld->SetHeureLibelleHoraire(position, uint32_t(q),
                                       ld->GetHeureLibelleHoraire(position, uint32_t(q - parHeure)) +
                                           1.0 / 24);
}

void TFusionBasesTlx::TerminerFusionCours() {
    TBaseXiBrv* dest = BaseBrvDest();
    TBaseCouranteFusion courante(NumeroDeNetBase(NetBaseDest()));
    if (ComPtr<IServiceGestionImportation> importation = dest->GetService<IServiceGestionImportation>())
        importation->SupprimerLesArticlesOrphelins();
    SupprimerCoursSansRessource();
    // Placing again reads the lunch services' occupation.
    InvaliderCacheOccupationDemiPension(dest);
    PlacerCoursFusionnes(*this);
    MaJPointeurRelationClasseMatiere(dest, false);
    ComPtr<IServiceAbsenceRessource> absences = dest->GetService<IServiceAbsenceRessource>();
    if (absences) fusion_tlx::SansEchec([&] { absences->CreerLesAnnulationsCoursManquantesDues(); });
    if (TRequetesDomaines* domaines = dest->RequetesDomaines()) {
        fusion_tlx::SansEchec([&] {
            TypeDomaine ancien, nouveau;
            domaines->RecalculerDomaineAnnee(ancien, nouveau);
            if (ancien == nouveau) return;
            ComPtr<IServiceGestionFrequences> frequences = dest->GetService<IServiceGestionFrequences>();
            bool deposes = false;
            if (frequences)
                frequences->MajDomainesFrequencesApresModifSemainesFeriees(ancien, nouveau, false, false,
                                                                           deposes);
        });
    }
}

void TFusionBasesTlx::SupprimerCoursSansRessource() {
    TBaseXiBrv* dest = BaseBrvDest();
    ComPtr<IServiceCoursBasNiveau> service;
    GetServiceCoursBasNiveau(dest->ListeServices(), service);
    if (!service) return;
    std::vector<uint32_t> numeros;
    BaseBrvSrc()->XiCours()->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        uint32_t cours = n;
        TypeCours c;
        if (!TranslaterCle(ClassOf<TXiCours>(), cours, true) || !dest->XiCours()->TryLireArticle(cours, c))
            continue;
        // What the verifier deletes: a teaching course of its own, without children or resource.
        if (c.StatutCours != EnseignementNormal || dest->XiRelationCours()->PereDeCours(cours) != cours ||
            dest->XiRelationCours()->NombreFils(cours) != 0 ||
            !dest->XiRelationCoursRessource()->NumerosRelationsDuCours(cours).empty())
            continue;
        fusion_tlx::SansEchec([&] { service->DoSupprimerCours(cours); });
    }
}

bool TFusionBasesTlx::AvecErreursArticles(IErreur* AErreur) {
    for (const ComPtr<IResultat>& r : fusion_bases_tlx::TousLesResultats(AErreur))
        if (fusion_bases_tlx::EstErreurArticle(r.get())) return true;
    return false;
}

bool TFusionBasesTlx::AvecAutresErreurs(IErreur* AErreur) {
    // The run gathers each table's errors under a parent of its own, nested table after
    // table: a result that only groups others is no error of its own.
    for (const ComPtr<IResultat>& r : fusion_bases_tlx::TousLesResultats(AErreur))
        if (r->NombreResultats() == 0 && !fusion_bases_tlx::EstErreurArticle(r.get())) return true;
    return false;
}

void TFusionBasesTlx::SignalerFusionImpossible(int32_t ABase, const String& AMessage) {
    TBaseCouranteFusion courante(ABase);
    MessageSimple(true, AMessage, fusion_bases_tlx::RS_FusionImpossible, GMS_Erreur, {BMS_OK}, nullptr, false,
                  true);
}

// The refresh after a run ------------------------------------------------------------------------

void RafraichirApresFusion(TBaseXiBrv* ABase) {
    if (!ABase) return;
    if (ComPtr<IServiceTrajetSite> trajets = ABase->GetService<IServiceTrajetSite>())
        fusion_tlx::SansEchec([&] { trajets->CreerDesSitesExistants(); });
    if (ComPtr<IServiceAbsenceRessource> absences = ABase->GetService<IServiceAbsenceRessource>())
        fusion_tlx::SansEchec([&] { absences->RegrouperDeTouslesProfesseurs(); });
    // Every teacher's occupation is counted again on its next use.
    MarquerToutesRessourcesDuGenre(Professeur);
    InvaliderCacheOccupationDemiPension(ABase);
    if (G_Violations && G_Violations->GestionActive()) G_Violations->ApresChargementBase();
}

// The entry points ---------------------------------------------------------------------------------

namespace fusion_bases_tlx {

// What a merge and a conversion of a base file into the open base do differently; the run
// itself is ExecuterRun's.
struct TGenreRun {
    TypeModeFusion Mode;
    TypeInfoBaseOperation Operation; // the run's entry in the open base's information log
    const char16_t* NonFusionnes;    // shown when articles could not be carried over
    double RapportConversionDuree = 1.0;
    int32_t NbSequencesDebut = 0;
    // A merge reads its source read-only and runs with the source current; a conversion gives
    // the source its merge state once read and runs with the destination current.
    bool Conversion = false;
    // With the source loaded and the run's base current, before the engine is made: fills
    // the record or the destination; False ends the run with nothing run.
    std::function<bool(TBaseXiBrv* ASource, TBaseXiBrv* ADestination, TypeParametreTlxFusion& ARecord)>
        Preparer;
};

// A transaction of the open base opened before the run's own, which nests in it: rolled back
// unless committed (also while unwinding, when the rollback's own failure cannot be told).
struct TTransactionPrealable {
    ComPtr<ITransactionBase> Transaction;
    TTransactionPrealable() = default;
    TTransactionPrealable(const TTransactionPrealable&) = delete;
    TTransactionPrealable& operator=(const TTransactionPrealable&) = delete;
    ~TTransactionPrealable() {
        if (!Transaction) return;
        ComPtr<ITransactionBase> transaction = std::move(Transaction);
        try {
            transaction->Annuler();
        } catch (...) {
        }
    }
    // Taken first: a commit that fails is not rolled back after.
    void Valider() {
        if (!Transaction) return;
        ComPtr<ITransactionBase> transaction = std::move(Transaction);
        transaction->Valider();
    }
};

String MessageNonFusionnes(const std::vector<String>& ARaisons, const String& ADoublons) {
    std::vector<String> refus;
    for (const String& r : ARaisons)
        if (r != fusion_messages::RS_ArticleNonFusionne) refus.push_back(r);
    if (refus.empty()) return ADoublons;
    String message = RS_DonneesNonFusionnees;
    for (size_t i = 0; i < refus.size() && i < RaisonsNommees; ++i) message += u"\r\n" + refus[i];
    if (refus.size() > RaisonsNommees)
        message += u"\r\n" + Format(RS_AutresDonneesNonFusionnees, int32_t(refus.size() - RaisonsNommees));
    if (refus.size() < ARaisons.size()) message += String(u"\r\n") + ADoublons;
    return message;
}

// A merge succeeds when it ran to its end without errors but articles' failures, and refreshes
// the open base last, also when the source did not open. A conversion succeeds once it ran to
// its end (its articles' failures and all) and refreshes the open base before its source closes;
// nothing is done when the source cannot be read.
bool ExecuterRun(const String& AFichier, const TGenreRun& AGenre) {
    namespace c = conversions_grille_fusion;
    const int32_t destination = int32_t(NumeroBaseCourante);
    if (const String refus = RefusFichier(AFichier, destination); !refus.empty()) {
        Signaler(refus);
        return false;
    }
    TNetBase* netDestination = GetNetBase(destination);
    // Nothing converted must not read as a conversion: the caller saves the open base on success.
    TBaseXiBrv* dest = BaseBrv(destination);
    if (!netDestination || !dest || TBaseSourceFusion::PremierNumeroLibreSource(destination) < 0)
        return false;

    TypeParametreTlxFusion record;
    record.Initialiser();
    record.NbSequencesDebut = AGenre.NbSequencesDebut;
    bool lancee = false, reussie = false, erreursArticles = false;
    std::vector<String> raisons; // the articles left out, each with its reason
    std::optional<TRapportFusion> rapport; // window mode: shown once the source is closed
    try {
        TBaseSourceFusion source(destination);
        TBaseCouranteFusion surSource(source.Numero());
        const bool ouverte = AGenre.Conversion
                                 ? source.Ouvrir(AFichier, {})
                                 : source.Ouvrir(AFichier, {TBaseSourceFusion::cEtatSourceFusion,
                                                            TBaseSourceFusion::cEtatLectureSeule});
        if (ouverte) {
            if (AGenre.Conversion) source.NetBase()->InclureEtat(TBaseSourceFusion::cEtatSourceFusion);
            auto* src = dynamic_cast<TBaseXiBrv*>(source.NetBase()->BaseXi());
            std::optional<TBaseCouranteFusion> surDestination;
            if (AGenre.Conversion) surDestination.emplace(destination);
            // What a conversion writes before its tables (the source's dates, the log emptied) is
            // part of its run: undone with it when it raises or does not start, sent with it.
            TTransactionPrealable prealable;
            if (AGenre.Conversion && dest->GestionnaireTransactions())
                dest->DebuterTransaction(false, prealable.Transaction);
            if (AGenre.Preparer && !AGenre.Preparer(src, dest, record)) return false;
            lancee = true;
            struct TRapportUnitaire {
                ~TRapportUnitaire() { c::DefinirRapportConversionDuree(1.0); }
            } rapportUnitaire;
            auto fusion = TFusionBases::Creer<TFusionBasesTlx>(source.NetBase(), netDestination);
            fusion->SetEnUneTransaction(true);
            fusion->SetNomSource(String(StringView(AFichier).substr(AFichier.find_last_of(u"/\\") + 1)));
            fusion->SetRapportConversionDuree(AGenre.RapportConversionDuree);
            c::DefinirRapportConversionDuree(AGenre.RapportConversionDuree);
            TNetParametresFusion parametres(AGenre.Mode, &record);
            ComPtr<IErreur> resultat;
            fusion->Fusionner(&parametres, resultat);
            // A run whose mode did not run to its end writes nothing (rolled back as the block is
            // left): a conversion whose parameter groups could not be carried converted no table.
            const bool achevee = fusion->ModeDemandeAcheve();
            if (achevee) {
                fusion->ValiderTransaction();
                prealable.Valider();
            }
            erreursArticles = TFusionBasesTlx::AvecErreursArticles(resultat.get());
            // Each article left out goes to the journal, and to the report when there is one.
            std::vector<String> nonFusionnes;
            for (const ComPtr<IResultat>& r : TousLesResultats(resultat.get()))
                if (EstErreurArticle(r.get())) {
                    String texte;
                    r->GetLibelle(texte);
                    JournaliserApplication(u"Anomalie", RS_ArticleNonFusionneJournal, texte);
                    nonFusionnes.push_back(texte);
                }
            raisons = nonFusionnes;
            reussie = achevee && (AGenre.Conversion || !TFusionBasesTlx::AvecAutresErreurs(resultat.get()));
            if (reussie && fusion->Rapport()) {
                CompleterRapportFusion(*fusion->Rapport(), src, dest, record);
                rapport = std::move(fusion->Rapport());
                rapport->DonneesNonFusionnees = std::move(nonFusionnes);
            }
            if (AGenre.Conversion && achevee) RafraichirApresFusion(dest);
        } else if (AGenre.Conversion) {
            return false;
        }
        // Leaving the block closes the source and puts the current base back.
    } catch (...) {
        TBaseCouranteFusion surDestination(destination);
        if (lancee) EnregistrerOperation(dest, AGenre.Operation, false);
        throw;
    }
    TBaseCouranteFusion surDestination(destination);
    if (lancee) EnregistrerOperation(dest, AGenre.Operation, reussie);
    if (!AGenre.Conversion) RafraichirApresFusion(dest);
    IDialoguesFusion* dialogues = rapport ? DialoguesFusion() : nullptr;
    // The report names what was left out and why: the message points to it. Without it, the
    // message gives the reasons themselves, unless every article left out was only a duplicate.
    if (erreursArticles)
        Signaler(dialogues && !AGenre.Conversion ? String(RS_DonneesNonFusionneesVoirRapport)
                 : AGenre.Conversion           ? String(AGenre.NonFusionnes)
                                               : MessageNonFusionnes(raisons, AGenre.NonFusionnes));
    if (dialogues) dialogues->AfficherRapport(*rapport);
    return reussie;
}

} // namespace fusion_bases_tlx

String RefusFichierFusion(const String& AFichier) {
    return fusion_bases_tlx::RefusFichier(AFichier, int32_t(NumeroBaseCourante));
}

bool FusionnerBaseOuverte(const String& AFichier) {
    return fusion_bases_tlx::ExecuterRun(
        AFichier, {.Mode = MF_Fusion,
                   .Operation = IBO_Fusion,
                   .NonFusionnes = fusion_bases_tlx::RS_DoublonsNonFusionnes,
                   // Headless, the options keep their defaults: every council and meeting session they
                   // offer chosen, those within the open base's year (one of another year would come in
                   // ending before it starts, without a place for its councils).
                   .Preparer = [](TBaseXiBrv* ASource, TBaseXiBrv* ADestination,
                                  TypeParametreTlxFusion& ARecord) {
                       if (!ASource || !ADestination) return true;
                       const TOptionsFusionProposees options =
                           ProposerOptionsFusion(ASource, ADestination, ARecord, String(), String());
                       for (const TSessionProposeeFusion& s : options.Conseils)
                           ARecord.TableauSessionsConseils.Add(s.Numero);
                       for (const TSessionProposeeFusion& s : options.Rencontres)
                           ARecord.TableauSessionsRencontres.Add(s.Numero);
                       return true;
                   }});
}

bool ConvertirBaseOuverte(const String& AFichier, double ARapportConversionDuree, int32_t ANbSequencesDebut) {
    return fusion_bases_tlx::ExecuterRun(
        AFichier, {.Mode = MF_Conversion,
                   .Operation = IBO_ConversionGrilleHoraire,
                   .NonFusionnes = fusion_bases_tlx::RS_DonneesNonConverties,
                   .RapportConversionDuree = ARapportConversionDuree,
                   .NbSequencesDebut = ANbSequencesDebut,
                   .Conversion = true,
                   // The destination's log keeps only the conversion; its year takes the source's dates.
                   .Preparer = [](TBaseXiBrv* ASource, TBaseXiBrv* ADestination, TypeParametreTlxFusion&) {
                       if (!ASource) return false;
                       if (ComPtr<IServiceInformationBase> informations =
                               ADestination->GetService<IServiceInformationBase>())
                           informations->SupprimerToutes(OOT_ContinuerSiErreur);
                       if (ASource->ParametresAnnee()) {
                           const TDateTime premiere = ASource->ParametresAnnee()->PremiereDate();
                           TDateTime derniere = ASource->ParametresAnnee()->DerniereDate();
                           if (double(derniere) - double(premiere) > 363) derniere -= 7;
                           if (ComPtr<IServiceParametresAnnee> annee =
                                   ADestination->GetService<IServiceParametresAnnee>())
                               annee->ModifierPremiereEtDerniereDate(premiere, derniere, false);
                       }
                       return true;
                   }});
}
