#include "services/courses/CompactageCours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/courses/ServiceSubstitutDirect.h"
#include "engine/placement/TransfertCours.h"
#include "engine/violations/GestionViolationsBase.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr std::array<TypeGenreRessource, 5> kGenresCompactage{Professeur, Groupe, Classe, PartieDivision, Salle};

TypeDomaine AnneeEntiereCompactage() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}

TypeCours LireCoursCompactage(TBaseXiBrv* ABase, uint32_t ACours) {
    TypeCours c;
    ABase->XiCours()->LireArticle(ACours, c);
    return c;
}

// A union of weeks equal to the school year's is kept as the whole year.
TypeDomaine UnionSurAnnee(TBaseXiBrv* ABase, const TypeDomaine& A, const TypeDomaine& B) {
    const TypeDomaine u = A + B;
    return u == ABase->ParametresAnnee()->DomaineAnnee() ? AnneeEntiereCompactage() : u;
}

bool PortePrecisions(TBaseXiBrv* ABase, const TypeRelationCoursRessource& L) {
    return L.NumeroAlternance != ABase->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide) ||
           L.NumeroPonderation != 0 || L.NumeroMatiere != ABase->XiMatiere()->NumeroMatiereVide() ||
           !L.NomGroupe.empty();
}

// The relations of A and their homologues in B pair off on their precisions (a blank subject
// reading as its course's), or no relation of the pairs carries any.
bool PrecisionsConcordantes(TBaseXiBrv* ABase, uint32_t A, const TypeCours& RA, uint32_t B, const TypeCours& RB) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    const uint32_t blanche = ABase->XiMatiere()->NumeroMatiereVide();
    bool toutesEgales = true, unePrecision = false;
    for (uint32_t l : liens->NumerosRelationsDuCours(A)) {
        const TypeRelationCoursRessource L = liens->GetArticleExistant(l)->Contenu();
        unePrecision = unePrecision || PortePrecisions(ABase, L);
        const uint32_t m = liens->RelationHomologue(l, B);
        if (m == 0) continue;
        const TypeRelationCoursRessource M = liens->GetArticleExistant(m)->Contenu();
        unePrecision = unePrecision || PortePrecisions(ABase, M);
        const uint32_t matiereL = L.NumeroMatiere == blanche ? RA.NumeroMatiere : L.NumeroMatiere;
        const uint32_t matiereM = M.NumeroMatiere == blanche ? RB.NumeroMatiere : M.NumeroMatiere;
        if (L.NumeroAlternance != M.NumeroAlternance || L.NumeroPonderation != M.NumeroPonderation ||
            matiereL != matiereM || L.NomGroupe != M.NomGroupe)
            toutesEgales = false;
    }
    return toutesEgales || !unePrecision;
}

ComPtr<IServiceCoursBasNiveau> CoursBasNiveauCompactage(TBaseXiBrv* ABase) {
    ComPtr<IServiceCoursBasNiveau> s;
    GetServiceCoursBasNiveau(ABase->ListeServices(), s);
    return s;
}

// B's substitutes and cancellations follow the merge onto A over B's weeks; nobody is called when B
// and its sessions have none.
void TransfererAmenagementsCompactage(TBaseXiBrv* ABase, uint32_t A, uint32_t B) {
    // A father's arrangements are its sessions': they are looked for there too, or they would
    // go with the piece.
    std::vector<uint32_t> famille = ABase->XiCours()->NumerosCoursFils(B);
    famille.push_back(B);
    bool amenagements = false;
    for (uint32_t c : famille)
        amenagements = amenagements || !ABase->XiRelationCoursSubstitut()->NumerosRelationsDuCoursNormal(c).empty() ||
                       !ABase->XiAnnulationCours()->NumerosAnnulationsDuCours(c).empty();
    if (!amenagements) return;
    ComPtr<IServiceSubstitutDirect> substituts;
    GetServiceSubstitutDirect(ABase->ListeServices(), substituts);
    substituts->TransfererAmenagementsCours(B, A, LireCoursCompactage(ABase, B).DomaineCours);
}

// The lesson-book entries written on a piece, which goes, are handed to the course that takes its
// weeks (a session's to the session it merges into); nobody is asked when none was written.
void DonnerCahiersDesPieces(TBaseXiBrv* ABase, const std::vector<std::pair<uint32_t, uint32_t>>& APieces) {
    ComPtr<IServiceCahierDeTexte> cahiers;
    for (const auto& [garde, piece] : APieces)
        for (uint32_t n : ABase->XiCahierDeTexte()->CahiersDeTexteDuCours(piece)) {
            if (!cahiers) GetServiceCahierDeTexte(ABase, cahiers);
            cahiers->ModifierCours(n, garde);
        }
}

// The label a merged piece gave one of its weeks, for the course taking that week.
struct TEtiquetteCompactage {
    uint32_t Cours, Semaine, Etiquette;
};

// Read before the piece's cancellations move (which drops its labels) and before it goes.
std::vector<TEtiquetteCompactage> EtiquettesDesPieces(TBaseXiBrv* ABase,
                                                      const std::vector<std::pair<uint32_t, uint32_t>>& APieces) {
    std::vector<TEtiquetteCompactage> r;
    TXiRelationCoursEtiquette* liens = ABase->XiRelationCoursEtiquette();
    for (const auto& [garde, piece] : APieces) {
        const TypeDomaine semaines = LireCoursCompactage(ABase, piece).DomaineCours;
        for (uint32_t s = 1; s <= TXiRelationCoursEtiquette::DerniereSemaine; ++s)
            if (semaines.Contient(s))
                if (const uint32_t e = liens->EtiquetteDuCoursEnSemaine(piece, s)) r.push_back({garde, s, e});
    }
    return r;
}

// The weeks taken from a piece show the label the user gave them there, whatever the course's
// own weeks carry.
void DonnerEtiquettesDesPieces(TBaseXiBrv* ABase, const std::vector<TEtiquetteCompactage>& AEtiquettes) {
    if (AEtiquettes.empty()) return;
    ComPtr<IServiceRelationCoursEtiquette> service;
    GetServiceRelationCoursEtiquette(ABase->ListeServices(), service);
    TXiRelationCoursEtiquette* liens = ABase->XiRelationCoursEtiquette();
    for (const TEtiquetteCompactage& e : AEtiquettes)
        if (ABase->XiCours()->Existe(e.Cours) && liens->EtiquetteDuCoursEnSemaine(e.Cours, e.Semaine) != e.Etiquette)
            service->ChangerEtiquetteDuCours(e.Cours, e.Etiquette, e.Semaine);
}

} // namespace

bool CoursCompactables(TBaseXiBrv* ABase, uint32_t A, uint32_t B) {
    const TypeCours RA = LireCoursCompactage(ABase, A);
    const TypeCours RB = LireCoursCompactage(ABase, B);
    if (RA.Parente != RB.Parente) return false;
    if (RA.Parente == CoursPere && RA.CoursFilsVolatiles != RB.CoursFilsVolatiles) return false;
    if (RA.NumeroMatiere != RB.NumeroMatiere || RA.NumeroSite != RB.NumeroSite ||
        RA.NumeroPonderation != RB.NumeroPonderation || RA.NumeroModalite != RB.NumeroModalite ||
        RA.CoEnseignement != RB.CoEnseignement)
        return false;
    if (!RA.AdmetRessourcesPartielles()) {
        TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
        const TypeDomaine annee = AnneeEntiereCompactage();
        const TypeTableauDeRessources ra = liens->RessourcesDuCoursParGenre(A, annee);
        const TypeTableauDeRessources rb = liens->RessourcesDuCoursParGenre(B, annee);
        for (TypeGenreRessource g : kGenresCompactage)
            if (!(ra[g] == rb[g])) return false;
    }
    if (RA.ModaliteDElection != RB.ModaliteDElection || RA.AvecInterClasse != RB.AvecInterClasse ||
        RA.InfosCours != RB.InfosCours || RA.NumeroLibelle != RB.NumeroLibelle)
        return false;
    const auto nonPlace = [](TypeEtatCours E) { return E == EnEchec || E == APoser; };
    if (RA.Etat != RB.Etat && !(nonPlace(RA.Etat) && nonPlace(RB.Etat))) return false;
    if (RA.Place != RB.Place || RA.Duree != RB.Duree || RA.Periode != RB.Periode || RA.ChoixSemaine != RB.ChoixSemaine)
        return false;
    if (!RA.DomaineCours.EstDisjoint(RB.DomaineCours) || !RA.DomainePotentiel.EstDisjoint(RB.DomainePotentiel))
        return false;
    if (!RA.AlternanceAutomatique || !RB.AlternanceAutomatique) return false;
    if (RA.StatutExportationSTSWEB != RB.StatutExportationSTSWEB) return false;
    return RA.Parente == CoursFils || PrecisionsConcordantes(ABase, A, RA, B, RB);
}

bool ChercherPartenaireCompactage(TBaseXiBrv* ABase, uint32_t C, uint32_t& APartenaire) {
    APartenaire = 0;
    TXiCours* t = ABase->XiCours();
    const TypeCours RC = LireCoursCompactage(ABase, C);
    // Identifier 0 is a course kept apart from every other: it has no piece to merge with.
    if (RC.IdentifiantCours == 0) return false;
    for (uint32_t r : t->NumerosCoursParIdentifiantEtCalendrier(RC.IdentifiantCours, RC.NumeroCalendrier))
        if (r != C && CoursCompactables(ABase, r, C)) {
            APartenaire = r;
            break;
        }
    if (APartenaire == 0) return false;
    if (RC.Parente == CoursPere)
        for (uint32_t fils : t->NumerosCoursFils(C)) {
            uint32_t partenaire = 0;
            if (!ChercherPartenaireCompactage(ABase, fils, partenaire) ||
                LireCoursCompactage(ABase, partenaire).NumeroCoursPere != APartenaire)
                return false;
        }
    return true;
}

void CompacterFamille(TBaseXiBrv* ABase, uint32_t C) {
    if (!ABase->XiCours()->Existe(C)) return;
    const uint32_t racine = LireCoursCompactage(ABase, C).NumeroCoursPere;
    uint32_t partenaire = 0;
    while (ChercherPartenaireCompactage(ABase, racine, partenaire) && partenaire != 0)
        CompacterCours(ABase, racine, partenaire);
}

void CompacterCours(TBaseXiBrv* ABase, uint32_t A, uint32_t B) {
    TXiCours* t = ABase->XiCours();
    std::vector<std::pair<uint32_t, uint32_t>> pieces{{A, B}};
    FusionnerCours(ABase, A, B);
    const TypeCours RA = LireCoursCompactage(ABase, A);
    if (RA.Parente == CoursPere)
        for (uint32_t a : t->NumerosCoursFils(A)) {
            const TypeCours Ra = LireCoursCompactage(ABase, a);
            for (uint32_t c : t->NumerosCoursParIdentifiantEtCalendrier(Ra.IdentifiantCours, Ra.NumeroCalendrier))
                if (t->Existe(c) && LireCoursCompactage(ABase, c).NumeroCoursPere == B && CoursCompactables(ABase, c, a)) {
                    FusionnerCours(ABase, a, c);
                    pieces.emplace_back(a, c);
                }
        }
    const std::vector<TEtiquetteCompactage> etiquettes = EtiquettesDesPieces(ABase, pieces);
    if (RA.StatutCours == EnseignementNormal) TransfererAmenagementsCompactage(ABase, A, B);
    DonnerEtiquettesDesPieces(ABase, etiquettes);
    DonnerCahiersDesPieces(ABase, pieces);
    ComPtr<IServiceCours> api;
    GetServiceCours(ABase->ListeServices(), api);
    // A piece that cannot go stays beside the merged course.
    api->SupprimerCours(B, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture,
                                                        cSansMajOccupation});
}

void FusionnerCours(TBaseXiBrv* ABase, uint32_t A, uint32_t B) {
    TypeCours RA = LireCoursCompactage(ABase, A);
    const TypeCours RB = LireCoursCompactage(ABase, B);
    ComPtr<IServiceCoursBasNiveau> ecriture = CoursBasNiveauCompactage(ABase);
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (uint32_t l : liens->NumerosRelationsDuCours(B)) {
        TypeRelationCoursRessource L = liens->GetArticleExistant(l)->Contenu();
        if (const uint32_t m = liens->RelationHomologue(l, A)) {
            TypeRelationCoursRessource M = liens->GetArticleExistant(m)->Contenu();
            M.DomaineRelation = UnionSurAnnee(ABase, M.DomaineRelation, L.DomaineRelation);
            ecriture->DoModifierRelationCoursRessource(m, M);
        } else {
            L.NumeroCours = A;
            ecriture->DoCreerRelationCoursRessource(L);
        }
    }
    RA.DomainePotentiel = UnionSurAnnee(ABase, RA.DomainePotentiel, RB.DomainePotentiel);
    RA.DomaineCours = RA.DomaineCours + RB.DomaineCours;
    if (RA.Etat == APoser) RA.Etat = RB.Etat;
    if (RA.Etat == EnEchec && RA.RaisonEchec == Indetermine) RA.RaisonEchec = RB.RaisonEchec;
    if (RB.EstExtrait) RA.EstExtrait = true;
    RA.NumeroAlternance = ABase->RequetesAlternance()->AlternanceDuCours(RA);
    RA.AlternanceAutomatique = true;
    if (RA.ModeRepartitionReel == TypeModeRepartition::Personnalise) RA.ModeRepartitionReel = RB.ModeRepartitionReel;
    if (RB.ModeRepartition == TypeModeRepartition::Personnalise) RA.ModeRepartition = TypeModeRepartition::Personnalise;
    ecriture->DoModifierCours(A, RA);
    if (!ABase->XiMemoCours()->MemosDeCours(B).empty()) {
        ComPtr<IServiceMemoCours> memos;
        GetServiceMemoCours(ABase->ListeServices(), memos);
        memos->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(B, AnneeEntiereCompactage(), A,
                                                                                    AnneeEntiereCompactage());
    }
    const bool place = RA.Place != ABase->ParametresGrille()->Valeurs().PlacesParSemaine;
    if (RA.Parente != CoursPere && place && G_Violations) G_Violations->MajSurCompactageCoursNumero(A, B);
}

bool CompacterCoursSiPossible(TBaseXiBrv* ABase, uint32_t A, uint32_t B) {
    TXiCours* t = ABase->XiCours();
    if (!t->Existe(A) || !t->Existe(B) || !CoursCompactables(ABase, A, B)) return false;
    const TypeCours RA = LireCoursCompactage(ABase, A);
    if (RA.Parente == CoursFils) return false;
    if (RA.Parente == CoursPere) {
        const std::vector<uint32_t> CA = t->NumerosCoursFils(A);
        std::vector<uint32_t> CB = t->NumerosCoursFils(B);
        if (CA.size() != CB.size()) return false;
        for (size_t i = 0; i < CA.size(); ++i) {
            size_t j = i;
            while (j < CB.size() && !CoursCompactables(ABase, CA[i], CB[j])) ++j;
            if (j == CB.size()) return false;
            std::swap(CB[i], CB[j]);
        }
        UnifierIdentifiantCours(ABase, A, B);
        for (size_t i = 0; i < CA.size(); ++i) UnifierIdentifiantCours(ABase, CA[i], CB[i]);
    } else {
        UnifierIdentifiantCours(ABase, A, B);
    }
    CompacterCours(ABase, A, B);
    return true;
}

void UnifierIdentifiantCours(TBaseXiBrv* ABase, uint32_t X, uint32_t Y) {
    TypeCours RX = LireCoursCompactage(ABase, X);
    RX.IdentifiantCours = LireCoursCompactage(ABase, Y).IdentifiantCours;
    CoursBasNiveauCompactage(ABase)->DoModifierCours(X, RX);
}
