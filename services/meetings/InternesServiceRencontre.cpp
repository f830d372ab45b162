#include "services/meetings/InternesServiceRencontre.h"

#include "declarations/studentlife/ServiceRelationRencontreMatiere.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/options/WinOptions.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesEquipePedagogique.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/viescolaire/RequetesRencontres.h"
#include "services/meetings/ServiceRencontre.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <algorithm>

namespace {

bool EleveAvecResponsableLegalRencontres(TBaseXiBrv* ABase, uint32_t AEleve) {
    return !ABase->XiRelationEleveResponsable()->NumerosResponsablesLegauxDeLEleve(AEleve, 3).empty();
}

} // namespace

void TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(bool AAvecCoursExceptionnels,
                                                                                TypeEnsembleStatut& AStatuts,
                                                                                TypeCausesAnnulationCours& ACauses) {
    AStatuts.Clear();
    ACauses.Clear();
    AStatuts.Include(EnseignementNormal);
    if (!AAvecCoursExceptionnels) return;
    AStatuts.Include(EnseignementRemplacement).Include(EnseignementAnnule);
    ACauses = TypeCausesAnnulationCours::Range(cacAbsence, cacVarentaSuperposition);
    ACauses.Exclude(cacJourFerie);
}

TypeDomaine TInternesServiceRencontre::DomaineDeSession(TBaseXiBrv* ABase, const TypeSessionRencontre& ASession) {
    TypePeriodeCalendrier periode;
    return ABase->XiPeriodeCalendrier()->TryLireArticle(ASession.NumeroPeriodeCalendrier, periode)
               ? periode.DomainePeriode
               : ABase->ParametresAnnee()->DomaineAnnee();
}

uint8_t TInternesServiceRencontre::GenreAppartenanceEquipe() {
    return OptionsVeltrane.dev.Ulo_GAEV.Contains(OGAEV_IgnorerCoursGAEVRencontres) ? 1 : 0;
}

TInternesServiceRencontre::TInternesServiceRencontre(TServiceRencontre* AService, uint32_t ANumeroSession,
                                                     uint32_t AChoixResponsable)
    : FServiceRencontre(AService), FBaseXiBrv(AService->Base()), FNoSession(ANumeroSession),
      FChoixResponsable(AChoixResponsable) {
    TBaseXiBrv* b = FBaseXiBrv;
    FNoMatiereVide = b->XiMatiere()->NumeroMatiereVide();
    TypeSessionRencontre session;
    b->XiSessionRencontre()->LireArticle(ANumeroSession, session);
    FDomaineDeLaSession = DomaineDeSession(b, session);
    b->ParametresAnnee()->DatesDuDomaine(FDomaineDeLaSession, FDateDebut, FDateFin);
    FDureeParDefaut = session.DureeRencontreParDefaut;
    FDoublerDureeParDefaut = session.DoublerDureeRencontreParDefaut;
    FChoixMatiereRencontre = session.ChoixMatiereRencontre;
    FChoixMatiereRencontreATraiter = FChoixMatiereRencontre;
    DeterminerStatutsCoursEtAnnulationsPrisEnCompte(session.AvecCoursExceptionnels, FStatuts, FCauses);
}

void TInternesServiceRencontre::CompleterRencontresDeClassePourSession(TServiceRencontre* AService,
                                                                       uint32_t ANumeroSession, uint32_t ANumeroClasse) {
    TInternesServiceRencontre internes(AService, ANumeroSession, 3);
    TBaseXiBrv* b = internes.FBaseXiBrv;
    for (uint32_t e : b->RequetesRencontres()->ElevesDeLaClassePourLaSession(ANumeroClasse, ANumeroSession))
        if (EleveAvecResponsableLegalRencontres(b, e)) internes.TraiterEleve(e, ANumeroClasse);
}

void TInternesServiceRencontre::CompleterRencontresDeElevePourSession(TServiceRencontre* AService,
                                                                      uint32_t ANumeroSession,
                                                                      uint32_t AChoixResponsable, uint32_t ANumeroEleve) {
    TInternesServiceRencontre internes(AService, ANumeroSession, AChoixResponsable);
    TBaseXiBrv* b = internes.FBaseXiBrv;
    const uint32_t classe =
        b->RequetesEleve()->DerniereClasseDeLEleve(ANumeroEleve, internes.FDateDebut, internes.FDateDebut);
    if (classe != 0 && b->XiRelationClasseSessionRencontre()->ExisteRelation(classe, ANumeroSession) &&
        EleveAvecResponsableLegalRencontres(b, ANumeroEleve))
        internes.TraiterEleve(ANumeroEleve, classe);
}

// One pupil --------------------------------------------------------------------------------------

void TInternesServiceRencontre::TraiterEleve(uint32_t ANumeroEleve, uint32_t ANumeroClasse) {
    TBaseXiBrv* b = FBaseXiBrv;
    FNoEleve = ANumeroEleve;
    FRencontresSeparees = b->XiEleve()->AvecRencontresSepareesDesResponsables(ANumeroEleve);
    FDomainePresence =
        b->RequetesEleve()->DomaineDeLEleveDansLaClasse(ANumeroEleve, ANumeroClasse, FDateDebut, FDateFin, true) *
        b->ParametresAnnee()->DomaineAnnee();
    TRequetesRencontres* requetes = b->RequetesRencontres();
    if (FRencontresSeparees && requetes->RencontreAvecLesDeuxResponsables(ANumeroEleve, FNoSession))
        FServiceRencontre->SeparerResponsablesDElevePourSession(ANumeroEleve, FNoSession);
    else if (!FRencontresSeparees && requetes->RencontreAvecUnSeulResponsable(ANumeroEleve, FNoSession))
        FServiceRencontre->ReunirResponsablesDElevePourSession(ANumeroEleve, FNoSession);

    FListeMatiereDureeParProf.Vider();
    TypeEnsembleCardinal equipe;
    b->RequetesEquipePedagogique()->EquipePedagogiqueDeLEleve(ANumeroEleve, FDomainePresence, false, true,
                                                              GenreAppartenanceEquipe(), &FListeMatiereDureeParProf,
                                                              FStatuts, FCauses, equipe);
    const std::vector<uint32_t> professeurs = FListeMatiereDureeParProf.NumerosRessource();
    if (professeurs.empty()) return;
    TXiRelationEleveResponsable* responsables = b->XiRelationEleveResponsable();
    const uint32_t g1 = responsables->ResponsableLegal1(ANumeroEleve);
    const uint32_t g2 = responsables->ResponsableLegal2(ANumeroEleve);
    FResponsables.Clear();
    if (g1 != 0 && (FChoixResponsable == 1 || FChoixResponsable == 3)) FResponsables.Add(g1);
    if (g2 != 0 && (FChoixResponsable == 2 || FChoixResponsable == 3)) FResponsables.Add(g2);
    FAutreResponsableEleveSepareParResponsable.clear();
    if (FRencontresSeparees && g1 != 0 && g2 != 0) {
        FAutreResponsableEleveSepareParResponsable[g1] = g2;
        FAutreResponsableEleveSepareParResponsable[g2] = g1;
    }
    if (FResponsables.Count() == 0) return;
    for (uint32_t p : professeurs) {
        PreparerProfesseur(p);
        if (FMatieresATraiter.Count() == 0) {
            if (!FRencontresExistantes.empty())
                FServiceRencontre->SupprimerTableau(FRencontresExistantes, OOT_ContinuerSiErreurRetourSucces);
        } else {
            CompleterRencontresDuProfesseur();
        }
    }
}

void TInternesServiceRencontre::PreparerProfesseur(uint32_t ANumeroProfesseur) {
    TBaseXiBrv* b = FBaseXiBrv;
    FNoProfesseur = ANumeroProfesseur;
    FRencontresTraitees.Clear();
    FRencontresParMatiereExistantes.clear();
    FRencontresExistantes.clear();
    FAutreRencontreAutreResponsableParRencontre.clear();
    FMatieresModifieesParRencontreExistante.clear();
    FMatieresATraiter.Clear();
    FChoixMatiereRencontreATraiter = FChoixMatiereRencontre;
    auto estMatiere = [&](uint32_t m) { return m != 0 && m != FNoMatiereVide; };
    if (FChoixMatiereRencontreATraiter == GCMR_PreferentielleProf) {
        const uint32_t preferee = b->XiProfesseur()->GetNumeroMatierePref(ANumeroProfesseur);
        if (estMatiere(preferee))
            FMatieresATraiter.Add(preferee);
        else
            FChoixMatiereRencontreATraiter = GCMR_LaPlusEnseignee;
    }
    if (FChoixMatiereRencontreATraiter == GCMR_LaPlusEnseignee) {
        const uint32_t m = FListeMatiereDureeParProf.MatiereMaxDureeDeRessource(ANumeroProfesseur);
        if (estMatiere(m)) FMatieresATraiter.Add(m);
    } else if (FChoixMatiereRencontreATraiter == GCMR_Toutes ||
               FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
        FMatieresATraiter.AddNotSorted(FListeMatiereDureeParProf.NumerosMatieresDeRessource(ANumeroProfesseur));
    }
    FRencontresExistantes =
        b->XiRencontre()->NumerosRencontresDeSessionEleveProfesseur(FNoSession, FNoEleve, ANumeroProfesseur);
    const bool uneParMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;
    if (uneParMatiere) {
        TXiRelationRencontreMatiere* liens = b->XiRelationRencontreMatiere();
        for (uint32_t r : FRencontresExistantes)
            for (uint32_t m : liens->NumerosMatieresDeRencontre(r)) FRencontresParMatiereExistantes[m].Add(r);
    }
    if (uneParMatiere && !FAutreResponsableEleveSepareParResponsable.empty()) {
        size_t appariees = 0;
        for (const auto& [matiere, rencontres] : FRencontresParMatiereExistantes) {
            const std::vector<uint32_t> candidats = rencontres.Items();
            for (uint32_t r : candidats) Apparier(r, candidats);
        }
        appariees = FAutreRencontreAutreResponsableParRencontre.size();
        if (appariees < FRencontresExistantes.size())
            for (uint32_t r : FRencontresExistantes) Apparier(r, FRencontresExistantes);
    }
    FDoublerDureeParDefautATraiter =
        FDoublerDureeParDefaut && !uneParMatiere &&
        FListeMatiereDureeParProf.NumerosMatieresDeRessource(ANumeroProfesseur).size() > 1;
}

uint32_t TInternesServiceRencontre::PremierResponsable(uint32_t ARencontre) const {
    const std::vector<uint32_t> r = FBaseXiBrv->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(ARencontre);
    return r.empty() ? 0 : r.front();
}

uint32_t TInternesServiceRencontre::Partenaire(uint32_t ARencontre) const {
    const auto p = FAutreRencontreAutreResponsableParRencontre.find(ARencontre);
    return p == FAutreRencontreAutreResponsableParRencontre.end() ? 0 : p->second;
}

void TInternesServiceRencontre::NoterPaire(uint32_t A, uint32_t B) {
    FAutreRencontreAutreResponsableParRencontre[A] = B;
    FAutreRencontreAutreResponsableParRencontre[B] = A;
}

void TInternesServiceRencontre::Apparier(uint32_t ARencontre, const std::vector<uint32_t>& ACandidats) {
    if (Partenaire(ARencontre) != 0) return;
    const auto autre = FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
    if (autre == FAutreResponsableEleveSepareParResponsable.end()) return;
    TXiRelationRencontreResponsable* liens = FBaseXiBrv->XiRelationRencontreResponsable();
    for (uint32_t c : ACandidats)
        if (c != ARencontre && Partenaire(c) == 0 && liens->ExisteRelation(c, autre->second)) {
            NoterPaire(ARencontre, c);
            return;
        }
}

// Creating meetings ------------------------------------------------------------------------------

std::vector<uint32_t> TInternesServiceRencontre::CreerRencontre(const std::vector<uint32_t>& AMatieres,
                                                                uint32_t AResponsable) {
    TypeRencontre r{};
    FBaseXiBrv->XiRencontre()->RemplirArticleDefaut(r);
    r.NumeroSessionRencontre = FNoSession;
    r.NumeroEleve = FNoEleve;
    r.NumeroProfesseur = FNoProfesseur;
    r.Duree = FDoublerDureeParDefautATraiter ? 2 * FDureeParDefaut : FDureeParDefaut;
    uint32_t cree = 0, lien = 0;
    FServiceRencontre->CreerSurModele(r, cree);
    std::vector<uint32_t> creees{cree};
    FRencontresExistantes.push_back(cree);
    FRencontresCreees.Add(cree);
    ComPtr<IServiceRelationRencontreMatiere> matieres = FServiceRencontre->Fournisseur<IServiceRelationRencontreMatiere>();
    for (uint32_t m : AMatieres) matieres->Creer(cree, m, lien);
    ComPtr<IServiceRelationRencontreResponsable> responsables = FServiceRencontre->Fournisseur<IServiceRelationRencontreResponsable>();
    if (AResponsable != 0) {
        responsables->Creer(cree, AResponsable, lien);
        return creees;
    }
    bool premier = true;
    for (uint32_t g : FResponsables) {
        if (!premier && FRencontresSeparees) {
            uint32_t copie = 0;
            FServiceRencontre->Dupliquer(creees.back(), copie);
            creees.push_back(copie);
            FRencontresExistantes.push_back(copie);
            FRencontresCreees.Add(copie);
        }
        responsables->Creer(creees.back(), g, lien);
        premier = false;
    }
    return creees;
}

// Only for a guardian who attends: with one guardian chosen, the other is given no meeting.
uint32_t TInternesServiceRencontre::CreerPartenaire(uint32_t ARencontre) {
    const auto autre = FAutreResponsableEleveSepareParResponsable.find(PremierResponsable(ARencontre));
    if (autre == FAutreResponsableEleveSepareParResponsable.end() || !FResponsables.Contains(autre->second))
        return 0;
    return CreerRencontre({}, autre->second).front();
}

void TInternesServiceRencontre::CreerLienMatiereSansErreur(uint32_t ARencontre, uint32_t AMatiere) {
    try {
        uint32_t lien = 0;
        FServiceRencontre->Fournisseur<IServiceRelationRencontreMatiere>()->Creer(ARencontre, AMatiere, lien);
    } catch (const Exception&) {
        // The meeting simply lacks that subject.
    }
}

// Completing a teacher's meetings ----------------------------------------------------------------

void TInternesServiceRencontre::CompleterRencontresDuProfesseur() {
    const bool uneParMatiere = FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres;
    const std::vector<uint32_t> matieres = FMatieresATraiter.Items();
    const size_t n = FRencontresExistantes.size();
    if (n == 0) {
        if (uneParMatiere)
            for (uint32_t m : matieres) CreerRencontre({m});
        else
            CreerRencontre(matieres);
        return;
    }
    size_t k = uneParMatiere ? matieres.size() : 1;
    if (FRencontresSeparees) k *= size_t(FResponsables.Count());
    size_t surplus = 0;
    if (n < k) {
        if (FAutreResponsableEleveSepareParResponsable.empty()) {
            while (FRencontresExistantes.size() < k) CreerRencontre({});
        } else {
            const std::vector<uint32_t> existantes = FRencontresExistantes;
            for (uint32_t r : existantes)
                if (Partenaire(r) == 0)
                    if (const uint32_t p = CreerPartenaire(r)) NoterPaire(r, p);
            while (FRencontresExistantes.size() < k) {
                const std::vector<uint32_t> creees = CreerRencontre({});
                if (creees.size() >= 2) NoterPaire(creees[0], creees[1]);
            }
        }
    } else {
        surplus = n - k;
    }
    AffecterMatieres(k);
    TXiRencontre* t = FBaseXiBrv->XiRencontre();
    const std::vector<uint32_t> rencontres = FRencontresExistantes;
    for (uint32_t r : rencontres) {
        if (surplus == 0) break;
        if (FRencontresTraitees.Contains(r)) continue;
        --surplus;
        if (!t->GetArticleExistant(r)->Contenu().CreationManuelle) FServiceRencontre->Supprimer(r);
    }
}

void TInternesServiceRencontre::AffecterMatieres(size_t ANombre) {
    TXiRelationRencontreMatiere* liens = FBaseXiBrv->XiRelationRencontreMatiere();
    ComPtr<IServiceRelationRencontreMatiere> service = FServiceRencontre->Fournisseur<IServiceRelationRencontreMatiere>();
    for (uint32_t r : FRencontresExistantes) {
        for (uint32_t l : liens->NumerosRelationsDeRencontre(r)) {
            const TypeRelationRencontreMatiere lien = liens->GetArticleExistant(l)->Contenu();
            if (lien.NumeroMatiereUtilisateur != 0 && lien.NumeroMatiereUtilisateur != FNoMatiereVide)
                FMatieresModifieesParRencontreExistante[r].Add(lien.NumeroMatiereUtilisateur);
            if (!FMatieresATraiter.Contains(lien.NumeroMatiere)) service->Supprimer(l);
        }
    }
    if (FChoixMatiereRencontreATraiter == GCMR_NMatieresNRencontres) {
        AffecterMatieresUneParRencontre();
    } else {
        size_t prises = 0;
        for (uint32_t r : FRencontresExistantes) {
            if (prises == ANombre) return;
            FRencontresTraitees.Add(r);
            ++prises;
            const std::vector<uint32_t> portees = liens->NumerosMatieresDeRencontre(r);
            for (uint32_t m : FMatieresATraiter)
                if (!std::ranges::binary_search(portees, m)) CreerLienMatiereSansErreur(r, m);
        }
    }
    for (const auto& [rencontre, matieres] : FMatieresModifieesParRencontreExistante)
        FServiceRencontre->ModifierMatieresUtilisateur(rencontre, matieres.Items(), {});
}

void TInternesServiceRencontre::ReduireALaMatiere(uint32_t ARencontre, uint32_t AMatiere) {
    TXiRelationRencontreMatiere* liens = FBaseXiBrv->XiRelationRencontreMatiere();
    ComPtr<IServiceRelationRencontreMatiere> service = FServiceRencontre->Fournisseur<IServiceRelationRencontreMatiere>();
    for (uint32_t l : liens->NumerosRelationsDeRencontre(ARencontre))
        if (liens->GetArticleExistant(l)->Contenu().NumeroMatiere != AMatiere) service->Supprimer(l);
    if (liens->NumerosRelationsDeRencontre(ARencontre).empty()) CreerLienMatiereSansErreur(ARencontre, AMatiere);
}

void TInternesServiceRencontre::AffecterMatieresUneParRencontre() {
    TXiRelationRencontreMatiere* liens = FBaseXiBrv->XiRelationRencontreMatiere();
    ComPtr<IServiceRelationRencontreMatiere> service = FServiceRencontre->Fournisseur<IServiceRelationRencontreMatiere>();
    TypeEnsembleCardinal donnees;
    auto prendre = [&](uint32_t ARencontre, uint32_t AMatiere) {
        ReduireALaMatiere(ARencontre, AMatiere);
        FRencontresTraitees.Add(ARencontre);
        if (const uint32_t p = Partenaire(ARencontre)) {
            ReduireALaMatiere(p, AMatiere);
            FRencontresTraitees.Add(p);
        }
        donnees.Add(AMatiere);
    };
    for (uint32_t s : FMatieresATraiter) {
        const auto existantes = FRencontresParMatiereExistantes.find(s);
        if (existantes == FRencontresParMatiereExistantes.end()) continue;
        bool pourvue = false;
        for (uint32_t r : existantes->second) {
            if (FRencontresTraitees.Contains(r) || !FBaseXiBrv->XiRencontre()->Existe(r)) continue;
            if (!pourvue && !liens->NumerosRelationsDeRencontreEtMatiere(r, s).empty()) {
                prendre(r, s);
                pourvue = true;
            } else if (pourvue) {
                for (uint32_t l : liens->NumerosRelationsDeRencontre(r)) service->Supprimer(l);
            }
        }
    }
    for (uint32_t r : FRencontresExistantes) {
        if (FRencontresTraitees.Contains(r)) continue;
        uint32_t suivante = 0;
        for (uint32_t s : FMatieresATraiter)
            if (!donnees.Contains(s)) {
                suivante = s;
                break;
            }
        if (suivante == 0) break;
        prendre(r, suivante);
    }
}
