#include "services/courses/RemplacementRessourcesCours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ChevauchementCours.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <algorithm>

namespace {

constexpr TypeEnsembleStatut CStatutsSubstitutsRemplacement{EnseignementRemplacement, EnseignementAnnule,
                                                           EnseignementPermanence};

bool EstPlaceRemplacement(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

ETransmetteurRefus RefusRemplacement(const TypeRefus& ACodes) {
    ETransmetteurRefus e(CODE_REFUS_ANORMAL);
    e.Codes = ACodes;
    return e;
}

bool ContientRemplacement(const std::vector<uint32_t>& ANumeros, uint32_t ANumero) {
    return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

} // namespace

TRemplacementRessourcesCours::TRemplacementRessourcesCours(
    TServiceRessourceCoursDirect* AServiceAppelant, std::span<const uint32_t> AListeCours,
    TypeGenreRessource AGenreRessources, const TCardinalDynArray& ARessourcesRemplacees,
    const TCardinalDynArray& ARessourcesRemplacantes, const TypeDomaine& ADomaine,
    const TypeOptionsModifRessource& AOptions)
    : FServiceAppelant(AServiceAppelant), FListeCours(AListeCours.begin(), AListeCours.end()),
      FGenreRessources(AGenreRessources), FRessourcesRemplacees(ARessourcesRemplacees),
      FRessourcesRemplacantes(ARessourcesRemplacantes), FDomaine(ADomaine), FOptions(AOptions) {}

TBaseXiBrv* TRemplacementRessourcesCours::Base() const { return FServiceAppelant->Base(); }

void TRemplacementRessourcesCours::VerifierRessources() const {
    TXiClientServeur_* table = Base()->GetTableRessource(FGenreRessources);
    if (!table) throw EArgumentInvalide(u"Genre de ressource invalide");
    for (const auto* liste : {&FRessourcesRemplacees, &FRessourcesRemplacantes})
        for (uint32_t r : *liste)
            if (r == 0 || !table->Existe(r)) throw EExceptionArticleInexistant(table, r);
}

TypeRefusMultiple TRemplacementRessourcesCours::Executer() {
    VerifierRessources();
    // A course split below holds the compaction from then on, so that its pieces do not merge
    // back while their links change; given back at the end naming no course. A base without
    // substitute courses has no substitute updates to hold: the substitute service, which this
    // server may not serve, is then not asked (courses are created with their resources through
    // here).
    struct TFinMaintienRemplacement {
        std::optional<TMaintienCompactageCours>& Maintien;
        ~TFinMaintienRemplacement() { Maintien.reset(); }
    } finMaintien{FMaintienCompactage};
    if (!Base()->XiCours()->NumerosCoursDesStatuts(CStatutsSubstitutsRemplacement).empty())
        GetServiceSubstitut(FServiceAppelant->GetListeProxiesServices(), FSubstituts);
    if (FSubstituts) FSubstituts->VerrouillerMajAnnulationsPourFairePlace();
    TypeRefusMultiple resultat;
    try {
        for (uint32_t cours : FListeCours) AjouterRefusEnsemble(resultat, TraiterCours(cours));
    } catch (...) {
        if (FSubstituts) FSubstituts->DeverrouillerMajAnnulationsPourFairePlace();
        throw;
    }
    if (FSubstituts) FSubstituts->DeverrouillerMajAnnulationsPourFairePlace();
    return resultat;
}

IServiceCoursDirect* TRemplacementRessourcesCours::CoursDirect() {
    if (!FCoursDirect) GetServiceDeListe(FServiceAppelant->GetListeProxiesServices(), FCoursDirect);
    return FCoursDirect.get();
}

void TRemplacementRessourcesCours::DonnerCalendrierPreferentiel(uint32_t ACours) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    std::vector<TypeGenreRessourceEtNumero> ressources;
    for (TypeGenreRessource genre : {Groupe, Classe, PartieDivision})
        for (uint32_t lien : relations->NumerosRelationsDuCoursParGenre(ACours, genre)) {
            TypeRelationCoursRessource l;
            relations->LireArticle(lien, l);
            ressources.push_back({genre, l.NumeroRessource});
        }
    bool plusieurs = false;
    const uint32_t calendrier = b->RequetesRessource()->CalendrierPreferentielCommun(ressources, plusieurs);
    TypeCours c;
    FServiceAppelant->LireCours(ACours, c);
    if (calendrier == 0 || calendrier == c.NumeroCalendrier ||
        !b->RequetesCours()->CoursAlignesSurCalendrier(ACours, calendrier))
        return;
    // A course the course service refuses keeps its calendar: the replacement stands without it.
    const uint32_t cours[] = {ACours};
    CoursDirect()->ModifierCalendrier(cours, calendrier);
}

TypeDomaine TRemplacementRessourcesCours::DomaineTraiteDuCours(uint32_t ACours, const TypeCours& AContenu) const {
    TypeDomaine d = AContenu.DomainePotentiel;
    if (!FOptions.Contains(cAussiDomaineCloture)) d = d - FServiceAppelant->DomaineClotureDuCours(ACours);
    return d * Base()->RequetesDomaines()->DomainePeriodesCalendrier(FDomaine, AContenu.NumeroCalendrier);
}

bool TRemplacementRessourcesCours::EstFeriePurAutorise(const TypeDomaine& ASemaines,
                                                       TypeGenrePeriode APeriode) const {
    if (!FOptions.Contains(cAutoriserAjoutFeriePur)) return false;
    // Weeks on which the course, in its fortnight, has no school week.
    const TypeFrequencePlace frequence = APeriode == SemaineA ? QZ1 : APeriode == SemaineB ? QZ2 : H;
    return ASemaines.EstDisjoint(Base()->ParametresAnnee()->DomainesFrequences()[frequence]);
}

TypeRefus TRemplacementRessourcesCours::TraiterCours(uint32_t ACours) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TypeRefus refus;
    try {
        FServiceAppelant->EnTransaction([&] {
            TypeCours c;
            FServiceAppelant->LireCours(ACours, c);
            if (c.StatutCours != EnseignementNormal)
                throw EArgumentInvalide(u"Modif ressource de substitut via service normal");
            const TypeDomaine d = DomaineTraiteDuCours(ACours, c);
            if (!(c.DomainePotentiel - d).EstVide() &&
                (c.Parente != CoursSimple || b->XiCours()->EstCoEnseignementSimple(ACours)) &&
                !EstFeriePurAutorise(d, c.Periode)) {
                // D becomes a course of its own; the work goes on with the course, now on D.
                if (!FMaintienCompactage) FMaintienCompactage.emplace(CoursDirect());
                uint32_t copie = 0;
                const TypeRefus r = CoursDirect()->Fractionner(ACours, d.FSemaines, copie);
                if (!r.Empty()) throw RefusRemplacement(r);
                FServiceAppelant->LireCours(ACours, c);
            }

            struct TRessourceAEnlever {
                TypeGenreRessource Genre;
                uint32_t Numero;
            };
            std::vector<TRessourceAEnlever> aEnlever;
            for (uint32_t r : FRessourcesRemplacees) aEnlever.push_back({FGenreRessources, r});
            if (FGenreRessources == Groupe && FRessourcesRemplacees.empty() && !FOptions.Contains(cSansGererComposantes))
                for (uint32_t g : FRessourcesRemplacantes)
                    for (const TypeGenreRessourceEtNumero& comp : b->XiRelationGroupeComposante()->ComposantesDuGroupe(g))
                        if (relations->ChercherRelation(ACours, comp.Genre, comp.Numero) != 0)
                            aEnlever.push_back({comp.Genre, comp.Numero});

            if ((FGenreRessources == Classe || FGenreRessources == PartieDivision) &&
                !FOptions.Contains(cSansGererComposantes) && c.Parente == CoursFils) {
                for (uint32_t lien : relations->NumerosRelationsDuCoursParGenre(c.NumeroCoursPere, Groupe)) {
                    TypeRelationCoursRessource g;
                    relations->LireArticle(lien, g);
                    if (g.DomaineRelation.EstDisjoint(d)) continue;
                    for (uint32_t n : b->XiRelationGroupeComposante()->NumerosComposantesDuGroupeDeGenre(
                             FGenreRessources, g.NumeroRessource))
                        if (ContientRemplacement(FRessourcesRemplacees, n) ||
                            ContientRemplacement(FRessourcesRemplacantes, n))
                            throw ETransmetteurRefus(CODE_REFUS_GROUPE_INDIVISIBLE);
                }
            }

            std::vector<uint32_t> collectes;
            for (const TRessourceAEnlever& r : aEnlever)
                for (uint32_t lien : relations->NumerosRelationsDuCoursEtDeLaRessource(ACours, r.Genre, r.Numero)) {
                    TypeRelationCoursRessource l;
                    relations->LireArticle(lien, l);
                    if (l.DomaineRelation.EstDisjoint(FDomaine)) continue;
                    if (!ContientRemplacement(collectes, lien)) collectes.push_back(lien);
                    break;
                }
            TypeOptionsModifRessource options = FOptions;
            if (collectes.size() > 1) options.Include(cModificationCollective);

            for (uint32_t lien : collectes) {
                TypeRelationCoursRessource l;
                relations->LireArticle(lien, l);
                std::vector<uint32_t> fils;
                FServiceAppelant->AppliquerDomaineRelation(lien, l.DomaineRelation - FDomaine, FRessourcesRemplacantes,
                                                           options, fils);
                for (uint32_t f : fils) FCoursFilsTraites.Add(f);
            }

            if (c.Parente == CoursFils && FGenreRessources == Professeur)
                for (uint32_t lien : relations->NumerosRelationsDuCoursParGenre(ACours, Professeur)) {
                    if (!relations->Existe(lien) || ContientRemplacement(collectes, lien)) continue;
                    TypeRelationCoursRessource l;
                    relations->LireArticle(lien, l);
                    if (!l.DomaineRelation.EstDisjoint(d)) throw ETransmetteurRefus(CODE_REFUS_MULTIPLICITE);
                }

            for (uint32_t r : FRessourcesRemplacantes) {
                bool ajoutee = false;
                try {
                    AjouterRessourceAuCours(ACours, r, d, options);
                    ajoutee = true;
                } catch (ETransmetteurRefus& e) {
                    if (!e.Codes.Empty()) throw;
                } catch (EExceptionSerialisable&) {
                    throw ETransmetteurRefus(CODE_REFUS_EXCEPTION);
                }
                if (!ajoutee || !FSubstituts || c.Parente == CoursPere || FGenreRessources == Groupe) continue;
                // A week on which the course does not take place has nothing to make room for.
                TypePlaceEtDuree emplacement;
                b->XiCours()->GetPlaceEtDuree(ACours, emplacement);
                const TypeDomaine annulees = b->RequetesSubstituts()->DomaineCoursTouche(
                    ACours, emplacement.Domaine, CToutesCausesAnnulation);
                const TypeDomaine semaines = (emplacement.Domaine - annulees) * d;
                if (semaines.EstVide()) continue;
                try {
                    FSubstituts->FairePlaceRessource(FGenreRessources, r, semaines, emplacement.Place, emplacement.Duree,
                                                    ACours, !options.Contains(cSansSupprimerSubstitut));
                } catch (EErreurPoseSubstitutFairePlace&) {
                    if (options.Contains(cSansSupprimerSubstitut)) throw;
                    throw ETransmetteurRefus(CODE_REFUS_FAIRE_PLACE_SUBSTITUT);
                }
            }
            if (options.Contains(cAffecteCalendrierPreferentiel) && d == CDomainePlein &&
                (FGenreRessources == Groupe || FGenreRessources == Classe ||
                 FGenreRessources == PartieDivision))
                DonnerCalendrierPreferentiel(ACours);
            if (FSubstituts) FSubstituts->MettreAJourAnnulationsPourFairePlace(FDomaine);
        });
    } catch (ETransmetteurRefus& e) {
        refus = e.Codes;
    }
    return refus;
}

void TRemplacementRessourcesCours::AjouterRessourceAuCours(uint32_t ACours, uint32_t ARessource,
                                                           const TypeDomaine& ADomaine,
                                                           const TypeOptionsModifRessource& AOptions) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    TypeCours c;
    FServiceAppelant->LireCours(ACours, c);
    // A group without components adds nothing: the addition is dropped without a code.
    if (FGenreRessources == Groupe && composantes->NombreComposantesDuGroupe(ARessource) == 0)
        throw RefusRemplacement({});

    auto semainesTenues = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        TypeDomaine tenu;
        for (uint32_t lien : relations->NumerosRelationsDuCoursEtDeLaRessource(ACours, AGenre, ANumero)) {
            TypeRelationCoursRessource l;
            relations->LireArticle(lien, l);
            tenu = tenu + l.DomaineRelation;
        }
        return tenu;
    };
    TypeDomaine nouveau = ADomaine - semainesTenues(FGenreRessources, ARessource) * ADomaine;
    if (nouveau.EstVide()) {
        if (b->RequetesRessource()->NombreDOccurences(FGenreRessources, ARessource) < 2)
            throw ETransmetteurRefus(CODE_REFUS_SUPERPOSITION_MEME_COURS);
        nouveau = ADomaine;
    }
    if (nouveau != CDomainePlein) {
        nouveau = nouveau * b->ParametresAnnee()->DomaineAnnee();
        if (nouveau.EstVide()) throw ETransmetteurRefus(CODE_REFUS_COURS_CLOTURE);
    }
    if ((FGenreRessources == Groupe || FGenreRessources == Classe || FGenreRessources == PartieDivision) &&
        !FRessourcesRemplacantes.empty()) {
        ComPtr<IServiceIntegriteGAEV> gaev;
        GetServiceIntegriteGAEV(FServiceAppelant->GetListeProxiesServices(), gaev);
        const uint32_t remplacee = FRessourcesRemplacees.empty() ? 0 : FRessourcesRemplacees.front();
        if (!gaev->RessourceCompatibleDansCours(FGenreRessources, FRessourcesRemplacantes.front(), ACours, remplacee,
                                                nouveau))
            throw ETransmetteurRefus(CODE_REFUS_GAEV_INCOMPATIBLE);
    }
    // A child's siblings that meet it in time are pieces of the same lesson: a resource that can
    // be in one course at a time cannot be in two of them on the same weeks. Siblings at other
    // hours (the sessions of a complex course) share their resources freely, and so do the
    // siblings that took it in the place of the resource they shared with the child.
    const std::vector<uint32_t> changes = FreresDejaChanges(ACours, c);
    if (c.Parente == CoursFils && !ContientRemplacement(FRessourcesRemplacees, ARessource) &&
        !((FGenreRessources == Professeur || FGenreRessources == Salle) &&
          b->RequetesRessource()->NombreDOccurences(FGenreRessources, ARessource) > 1))
        for (uint32_t frere : b->XiCours()->NumerosCoursFils(c.NumeroCoursPere)) {
            if (frere == ACours || ContientRemplacement(changes, frere) ||
                !TChevauchementCours::Existe(b, ACours, frere))
                continue;
            for (uint32_t lien : relations->NumerosRelationsDuCoursEtDeLaRessource(frere, FGenreRessources, ARessource)) {
                TypeRelationCoursRessource l;
                relations->LireArticle(lien, l);
                if (!l.DomaineRelation.EstDisjoint(nouveau)) throw ETransmetteurRefus(CODE_REFUS_SUPERPOSITION_MEME_COURS);
            }
        }
    if (FGenreRessources == Groupe && AOptions.Contains(cSansGererComposantes))
        for (const TypeGenreRessourceEtNumero& comp : composantes->ComposantesDuGroupe(ARessource))
            if ((comp.Genre == Classe || comp.Genre == PartieDivision) &&
                !(nouveau <= semainesTenues(comp.Genre, comp.Numero)))
                throw ETransmetteurRefus(CODE_REFUS_OPERATION_COMPOSANTE);

    const TypeDomaine elargi = b->RequetesDomaines()->DomainePeriodesCalendrier(nouveau, c.NumeroCalendrier);
    uint32_t lien = relations->ChercherRelation(ACours, FGenreRessources, ARessource);
    bool cree = false;
    TypeRelationCoursRessource l;
    if (lien != 0) relations->LireArticle(lien, l);
    if (lien != 0 && (AOptions.Contains(cCumulerDomainesConjoints) || l.DomaineRelation.EstDisjoint(elargi))) {
        l.DomaineRelation = b->RequetesDomaines()->DomainePeriodesCalendrier(l.DomaineRelation + elargi,
                                                                            c.NumeroCalendrier);
        FServiceAppelant->ModifierRelation(lien, l);
    } else if (lien != 0 && AOptions.Contains(cInterdireDomainesConjoints)) {
        throw ETransmetteurRefus(CODE_REFUS_ANORMAL);
    } else {
        relations->RemplirArticleDefaut(l);
        l.NumeroCours = ACours;
        l.GenreRessource = FGenreRessources;
        l.NumeroRessource = ARessource;
        l.DomaineRelation = elargi;
        // In the course's level, which a failure here takes back whole (TraiterCours).
        lien = FServiceAppelant->CreerRelationDansNiveau(l);
        cree = true;
    }
    const bool analyser = c.Parente == CoursFils ||
                          (EstPlaceRemplacement(c) &&
                           !(c.Parente == CoursPere && FGenreRessources != Professeur &&
                             semainesTenues(FGenreRessources, ARessource).EstDisjoint(ADomaine - nouveau) && cree));
    if (analyser && !EstFeriePurAutorise(nouveau, c.Periode))
        SansGenantsAuxSemaines(ACours, c, ARessource, nouveau, changes);
    CompleterApresAjout(ACours, c, lien, cree, AOptions);
}

std::vector<uint32_t> TRemplacementRessourcesCours::FreresDejaChanges(uint32_t ACours,
                                                                      const TypeCours& AContenu) const {
    std::vector<uint32_t> freres;
    if (AContenu.Parente != CoursFils || FRessourcesRemplacees.empty() || !FCoursFilsTraites.Contains(ACours))
        return freres;
    for (uint32_t frere : Base()->XiCours()->NumerosCoursFils(AContenu.NumeroCoursPere))
        if (frere != ACours && FCoursFilsTraites.Contains(frere)) freres.push_back(frere);
    return freres;
}

void TRemplacementRessourcesCours::SansGenantsAuxSemaines(uint32_t ACours, const TypeCours& AContenu,
                                                          uint32_t ARessource, const TypeDomaine& ASemaines,
                                                          const std::vector<uint32_t>& AFreresChanges) {
    TBaseXiBrv* b = Base();
    // Where a course lies on the weeks for the resource: a placed one at its effective place on
    // its weeks, another at its own place on its potential weeks; the weeks the marks product
    // cancelled it on stay cancelled for the resource.
    auto emplacementDe = [&](uint32_t ANumero, const TypeCours& ACours) {
        TypePlaceEtDuree e;
        if (EstPlaceRemplacement(ACours)) {
            b->XiCours()->GetPlaceEtDuree(ANumero, e);
            e.Domaine = ACours.DomaineCours * ASemaines;
        } else {
            e.Place = ACours.Place;
            e.Duree = ACours.Duree;
            e.Periode = ACours.Periode;
            e.Domaine = ACours.DomainePotentiel * ASemaines;
        }
        e.Domaine = e.Domaine -
                    b->RequetesSubstituts()->DomaineCoursTouche(
                        ANumero, e.Domaine, TypeCausesAnnulationCours{cacVarenta, cacVarentaSuperposition});
        return e;
    };
    std::vector<TypePlaceEtDuree> emplacements{emplacementDe(ACours, AContenu)};
    for (uint32_t frere : AFreresChanges) {
        TypeCours f;
        FServiceAppelant->LireCours(frere, f);
        emplacements.push_back(emplacementDe(frere, f));
    }
    std::erase_if(emplacements, [](const TypePlaceEtDuree& e) { return e.Domaine.EstVide(); });
    if (emplacements.empty()) return;

    // The course's other resources were checked when they came: only what the new one meets
    // is in its way.
    TypeObstaclesSuperposition trouves;
    const TypeObstaclesSuperposition cherches{rasGenantsCollectifs, rasGenantsFreres, rasGenantsSimplesDontNormaux,
                                              rasJourFerie};
    ComPtr<ITransactionBase> simulation;
    FServiceAppelant->CreerTransaction(simulation, true);
    try {
        TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
        for (uint32_t frere : AFreresChanges)
            for (uint32_t lien :
                 relations->NumerosRelationsDuCoursEtDeLaRessource(frere, FGenreRessources, ARessource))
                FServiceAppelant->SupprimerRelation(lien);
        TypeCours modele = AContenu;
        modele.Parente = CoursSimple;
        modele.NumeroCoursPere = 0;
        modele.Etat = APoser;
        modele.DomaineCours.Vider();
        modele.DomainePotentiel = ASemaines;
        const uint32_t tmp = CreerCoursTemporaire(b, modele);
        if (tmp == 0) throw ETransmetteurRefus(CODE_REFUS_DOMAINE_INVALIDE);
        AjouterRelationTemporaire(b, tmp, ARessource, ASemaines, FGenreRessources);
        TAnalyseurSuperposition analyseur(b, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
        analyseur.SetCousinAIgnorer(ACours);
        // The course's siblings are met as siblings, not as other courses.
        if (AContenu.Parente == CoursFils) analyseur.SetPereEnPersonnalisation(AContenu.NumeroCoursPere);
        for (const TypePlaceEtDuree& emplacement : emplacements)
            trouves += analyseur.ChercherGenants(tmp, emplacement, cherches) * cherches;
    } catch (...) {
        simulation->Annuler();
        throw;
    }
    simulation->Annuler();
    if (trouves.Empty()) return;
    TypeObstaclesSuperposition autres = trouves;
    autres.Exclude(rasGenantsFreres);
    if (!trouves.Contains(rasGenantsFreres)) throw ETransmetteurRefus(CODE_REFUS_SUPERPOSITION);
    if (autres.Empty()) throw ETransmetteurRefus(CODE_REFUS_SUPERPOSITION_MEME_COURS);
    throw ETransmetteurRefus({CODE_REFUS_SUPERPOSITION, CODE_REFUS_SUPERPOSITION_MEME_COURS});
}

void TRemplacementRessourcesCours::CompleterApresAjout(uint32_t ACours, const TypeCours& AContenu, uint32_t ARelation,
                                                       bool ACree, const TypeOptionsModifRessource& AOptions) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TypeRelationCoursRessource l;
    relations->LireArticle(ARelation, l);
    if (l.GenreRessource == Professeur && ACree && AContenu.Parente == CoursPere &&
        FRessourcesRemplacees.empty()) {
        // A teacher added to a father teaches in a child of his own, over the whole father.
        const uint32_t fils =
            CoursDirect()->CreerFils(ACours, AContenu.Periode, 0, AContenu.Duree, AContenu.NumeroMatiere,
                                     AContenu.NumeroAlternance, AContenu.NumeroPonderation);
        if (fils == 0) throw ETransmetteurRefus(CODE_REFUS_ANORMAL);
        const uint32_t cours[] = {fils};
        if (!FServiceAppelant
                 ->ModifierRessources(cours, Professeur, {}, {l.NumeroRessource},
                                      TypeDomaineHebdomadaire(l.DomaineRelation), AOptions)
                 .empty())
            throw ETransmetteurRefus(CODE_REFUS_ANORMAL);
    }
    if (l.GenreRessource == Professeur && AContenu.Parente == CoursSimple) {
        // The course's only teacher on those weeks carries the name of its administration group.
        bool seul = true;
        for (uint32_t lien : relations->NumerosRelationsDuCoursParGenre(ACours, Professeur)) {
            if (lien == ARelation) continue;
            TypeRelationCoursRessource autre;
            relations->LireArticle(lien, autre);
            if (!autre.DomaineRelation.EstDisjoint(l.DomaineRelation)) seul = false;
        }
        const String nom = seul ? b->RequetesServiceGEP()->NomGroupeGEPDuCours(ACours) : String();
        if (!nom.empty() && nom != l.NomGroupe) {
            l.NomGroupe = nom;
            FServiceAppelant->ModifierRelation(ARelation, l);
        }
    }
    if (l.GenreRessource == Groupe && !AOptions.Contains(cSansGererComposantes)) {
        // Each of the group's classes and class parts the course does not hold on the group's
        // weeks comes in as any resource added would, with its checks (and, in a child, its
        // father's).
        TypeOptionsModifRessource options = AOptions;
        options.Include(cSansGererComposantes);
        const uint32_t cours[] = {ACours};
        for (const TypeGenreRessourceEtNumero& comp :
             b->XiRelationGroupeComposante()->ComposantesDuGroupe(l.NumeroRessource))
            if (!(l.DomaineRelation <=
                  relations->DomaineDeLaRessourceDansLeCours(comp.Genre, comp.Numero, ACours, l.DomaineRelation)) &&
                !FServiceAppelant
                     ->ModifierRessources(cours, comp.Genre, {}, {comp.Numero},
                                          TypeDomaineHebdomadaire(l.DomaineRelation), options)
                     .empty())
                throw ETransmetteurRefus(CODE_REFUS_OPERATION_COMPOSANTE);
    }
    if (AContenu.Parente == CoursFils && l.GenreRessource != Groupe && !AOptions.Contains(cSansAjouterAuPere))
        AjouterRessourceAuPere(AContenu, ARelation, AOptions);
    if (AContenu.Parente == CoursPere && !FRessourcesRemplacees.empty()) {
        TypeOptionsModifRessource options = AOptions;
        options.Include(cSansAjouterAuPere);
        for (uint32_t fils : b->XiCours()->NumerosCoursFils(ACours)) {
            if (!FCoursFilsTraites.Contains(fils)) continue;
            try {
                AjouterRessourceAuCours(fils, l.NumeroRessource, l.DomaineRelation, options);
            } catch (ETransmetteurRefus& e) {
                if (!e.Codes.Empty()) throw ETransmetteurRefus(CODE_REFUS_CORRECTION_FILS);
            }
        }
    }
}

void TRemplacementRessourcesCours::AjouterRessourceAuPere(const TypeCours& AFils, uint32_t ARelation,
                                                          const TypeOptionsModifRessource& AOptions) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TypeRelationCoursRessource l;
    relations->LireArticle(ARelation, l);
    const uint32_t pere = AFils.NumeroCoursPere;
    const TypeDomaine& w = l.DomaineRelation;
    // The weeks of W on which the father holds the resource, and the last of those links.
    const auto tenuParLePere = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t& ALien) {
        TypeDomaine tenu;
        for (uint32_t lien : relations->NumerosRelationsDuCoursEtDeLaRessource(pere, AGenre, ARessource)) {
            TypeRelationCoursRessource p;
            relations->LireArticle(lien, p);
            tenu = tenu + p.DomaineRelation * w;
            ALien = lien;
        }
        return tenu;
    };
    // Whether the father holds, on W, one of the resources tied to this one (its groups, its
    // class or its class parts).
    const auto lieeTenueParLePere = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        uint32_t trouvee = 0;
        return b->RequetesCoursDeRessource()->ChercherRelationDeRessourcesLieesDansCours(
            trouvee, pere, ARessource, AGenre, w, {.Membres = true, .Parents = true, .Groupes = true}, {}, {});
    };
    uint32_t lienPere = 0, lienClasse = 0;
    TypeDomaine r = tenuParLePere(l.GenreRessource, l.NumeroRessource, lienPere);
    const uint32_t classe =
        l.GenreRessource == PartieDivision ? b->XiPartieDeClasse()->GetNumeroClasse(l.NumeroRessource) : 0;
    const TypeDomaine s = classe != 0 ? tenuParLePere(Classe, classe, lienClasse) : TypeDomaine();
    if (r.EstVide() && !s.EstVide()) {
        r = s;
        lienPere = lienClasse;
    } else if ((l.GenreRessource == Classe || l.GenreRessource == PartieDivision) && r.EstVide() &&
               lieeTenueParLePere(l.GenreRessource, l.NumeroRessource)) {
        throw ETransmetteurRefus(CODE_REFUS_SUPERPOSITION_MEME_COURS);
    }
    if (!r.EstVide()) {
        if ((l.GenreRessource == Professeur || l.GenreRessource == Salle) &&
            b->RequetesRessource()->NombreDOccurences(l.GenreRessource, l.NumeroRessource) > 1) {
            // Several at once: the father holds one link for each child meeting in time that holds
            // it on W.
            const auto liensSurW = [&](uint32_t ACours) {
                int32_t n = 0;
                for (uint32_t lien : relations->NumerosRelationsDuCoursEtDeLaRessource(ACours, l.GenreRessource,
                                                                                      l.NumeroRessource)) {
                    TypeRelationCoursRessource k;
                    relations->LireArticle(lien, k);
                    if (!k.DomaineRelation.EstDisjoint(w)) ++n;
                }
                return n;
            };
            int32_t n = liensSurW(pere);
            for (uint32_t fils : b->XiCours()->NumerosCoursFils(pere))
                if (fils == l.NumeroCours || TChevauchementCours::Existe(b, l.NumeroCours, fils))
                    n -= liensSurW(fils);
            if (n >= 0) return;
        } else {
            if (w <= r) return;
            TypeCours p;
            FServiceAppelant->LireCours(pere, p);
            if (!EstFeriePurAutorise(w - r, p.Periode))
                throw ETransmetteurRefus(CODE_REFUS_SUPERPOSITION_MEME_COURS);
            TypeRelationCoursRessource k;
            relations->LireArticle(lienPere, k);
            k.DomaineRelation = k.DomaineRelation + w;
            FServiceAppelant->ModifierRelation(lienPere, k);
            return;
        }
    }
    TypeRelationCoursRessource copie = l;
    copie.NumeroCours = pere;
    // A class part added to a child may bring its whole class to the father, when the father holds
    // nothing of that class on those weeks.
    if (AOptions.Contains(cPartieFilsAjouteClassePere) && FGenreRessources == PartieDivision && s.EstVide() &&
        classe != 0 && !lieeTenueParLePere(Classe, classe)) {
        copie.GenreRessource = Classe;
        copie.NumeroRessource = classe;
    }
    FServiceAppelant->CreerRelation(copie);
}
