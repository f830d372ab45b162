// The substitutes made at a place: from a course (CreerSubstitutPlace) and from a model handed
// over by value (PoserModeleSubstitutTmp). Both try a temporary substitute first, make room for
// it, then write the real one with its links and its substitution link.

#include "services/courses/ServiceSubstitutDirect.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "engine/placement/TransfertCours.h"
#include "foundation/rtl/Format.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/DroitCours.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Salle.h"

namespace {

// Frees the temporary substitute however the block is left.
class TLiberationSubstitutTmp {
public:
    TLiberationSubstitutTmp(IServiceSubstitut* ASubstituts, uint32_t ASubstitut)
        : FSubstituts(ASubstituts), FSubstitut(ASubstitut) {}
    ~TLiberationSubstitutTmp() {
        try {
            if (FSubstitut) FSubstituts->LibererSubstitutTmp(FSubstitut);
        } catch (...) {
            // Already leaving on a failure: the first one is the one reported.
        }
    }
    TLiberationSubstitutTmp(const TLiberationSubstitutTmp&) = delete;
    TLiberationSubstitutTmp& operator=(const TLiberationSubstitutTmp&) = delete;

private:
    IServiceSubstitut* FSubstituts;
    uint32_t FSubstitut;
};

bool CoursAClasseSurSemaines(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ASemaines) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (uint32_t l : liens->NumerosRelationsDuCours(ACours)) {
        TypeRelationCoursRessource r;
        liens->LireArticle(l, r);
        if ((r.GenreRessource == Classe || r.GenreRessource == PartieDivision) &&
            !r.DomaineRelation.EstDisjoint(ASemaines))
            return true;
    }
    return false;
}

// Raised to roll a transaction back when the placing made nothing; it never leaves this file.
struct ERienPose {};

bool EnsemblesVides(const TypeTableauDeRessources& ARessources) {
    for (TypeGenreRessource g : {Professeur, Groupe, Classe, PartieDivision, Salle})
        if (ARessources[g].Count() != 0) return false;
    return true;
}

void AjouterRessourcesSubstitut(TypeTableauDeRessources& ACible, const TypeTableauDeRessources& ASource) {
    for (TypeGenreRessource genre : {Professeur, Groupe, Classe, PartieDivision, Salle})
        for (uint32_t n : ASource[genre]) ACible[genre].Add(n);
}

// The resources in the way of the temporary substitute at the emplacement: those of the other
// courses met there, with what is tied to their classes and class parts (their parts, their
// groups), and those absent there.
TypeTableauDeRessources RessourcesGenantesSubstitut(TBaseXiBrv* ABase, uint32_t ATmp, uint32_t ANormal,
                                                    const TypePlaceEtDuree& AEmplacement) {
    TypeTableauDeRessources genantes{};
    TAnalyseurSuperposition analyseur(ABase, cAnalyseTlxSemaine, cAnnulationsModeIgnorer);
    analyseur.ChercherGenants(ATmp, AEmplacement, {});
    for (uint32_t g : analyseur.GetListeGenantsSimples()) {
        if (g == ANormal) continue;
        AjouterRessourcesSubstitut(
            genantes, ABase->XiRelationCoursRessource()->RessourcesDuCoursParGenre(g, AEmplacement.Domaine));
    }
    // Accumulated apart, so that what a class brings in is not widened again.
    TypeTableauDeRessources liees{};
    for (TypeGenreRessource genre : {Classe, PartieDivision})
        for (uint32_t n : genantes[genre]) {
            TypeTableauDeRessources r{};
            ABase->RequetesRessource()->RessourcesLieesParGenre(genre, n, r);
            AjouterRessourcesSubstitut(liees, r);
        }
    AjouterRessourcesSubstitut(genantes, liees);
    TypeAssociationAbsenceDomaine absences;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (uint32_t l : liens->NumerosRelationsDuCours(ATmp)) {
        TypeRelationCoursRessource r;
        liens->LireArticle(l, r);
        ABase->RequetesAbsenceRessource()->RessourceAbsenteSurCours(r.GenreRessource, r.NumeroRessource,
                                                                    AEmplacement, &absences);
    }
    for (const auto& [absence, semaines] : absences) {
        TypeTableauDeRessources r{};
        ABase->RequetesAbsenceRessource()->RessourcesDeLAbsence(absence, r);
        AjouterRessourcesSubstitut(genantes, r);
    }
    return genantes;
}
} // namespace

void TServiceSubstitutDirect::CreerSubstitutPlace(uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
                                                  const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                                                  uint32_t ADuree, bool AForcer, uint32_t& ANoSubstitutCree,
                                                  bool APourPermanence, bool AEnleverRessourcesGenantes) {
    TBaseXiBrv* b = Base();
    ANoSubstitutCree = 0;
    VerifierReferenceArgument(b->XiCours(), ANoCoursNormal, false);
    VerifierDroitCours(b, ANoCoursNormal, true);
    const TypeDomaine annule = ADomaineAnnule * CDomainePlein;
    const TypeDomaine substitue = ADomaineSubstitue * CDomainePlein;
    TypeCours normal;
    LireCours(ANoCoursNormal, normal);
    if (ADuree == 0 || APlace >= b->ParametresGrille()->PlacesParSemaine() || substitue.EstVide() ||
        normal.Parente == CoursPere)
        throw EArgumentInvalide(u"Erreur Substituts : Création de substitut impossible");
    if (!(annule <= normal.DomaineCours))
        throw EArgumentInvalide(u"Erreur Substituts : substitué sur domaine dépassant le domaine normal");
    ComPtr<IServiceSubstitut> substituts = Substituts();
    TypeTableauDeRessources exclues{};
    EnTransaction([&] {
        VerrouillerMajAnnulationsPourFairePlace();
        try {
            if (AEnleverRessourcesGenantes) {
                const uint32_t t = substituts->CreerSubstitutTmp(ANoCoursNormal, annule, substitue, ADuree);
                TLiberationSubstitutTmp liberation(substituts.get(), t);
                exclues = RessourcesGenantesSubstitut(b, t, ANoCoursNormal,
                                                      InitPlaceEtDuree(APlace, ADuree, SemaineAB, substitue));
            }
            bool permanence = APourPermanence;
            if (!AForcer) {
                if (permanence) permanence = CoursAClasseSurSemaines(b, ANoCoursNormal, substitue);
                const uint32_t t = substituts->CreerSubstitutTmp(ANoCoursNormal, annule, substitue, ADuree);
                TLiberationSubstitutTmp liberation(substituts.get(), t);
                if (permanence)
                    for (uint32_t p : b->XiRelationCoursRessource()->NumerosRessourcesDuCoursParGenreSurDomaine(
                             t, Professeur, substitue))
                        exclues[Professeur].Add(p);
                if (AEnleverRessourcesGenantes || permanence) SupprimerRessourcesDuCours(b, t, exclues, true, substitue);
                FairePlaceSubstitut(t, substitue, APlace, ADuree, false, ANoCoursNormal, annule, false);
                if (AEnleverRessourcesGenantes &&
                    EnsemblesVides(b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(t, substitue)))
                    throw EErreurPoseSubstitutSansRessource(u"Substitut non créé car sans ressource");
            }
            TypeCours normalLu;
            LireCours(ANoCoursNormal, normalLu);
            TypeCours s;
            b->XiCours()->RemplirArticleDefaut(s);
            s.StatutCours = permanence                                      ? EnseignementPermanence
                            : normalLu.StatutCours == EnseignementNormal ? EnseignementRemplacement
                                                                            : normalLu.StatutCours;
            s.Place = APlace;
            s.Duree = ADuree;
            s.Periode = SemaineAB;
            s.DomaineCours = substitue;
            s.DomainePotentiel = substitue;
            s.ChoixSemaine = {S1, S2};
            s.Etat = Pose;
            s.NumeroMatiere = normalLu.NumeroMatiere;
            s.NumeroPonderation = normalLu.NumeroPonderation;
            // On the course's site, as a substitute made from a temporary one is: the journeys
            // between sites count it where the course is.
            s.NumeroSite = normalLu.NumeroSite;
            s.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
            ANoSubstitutCree = CreerCours(s, false);
            if (!(AEnleverRessourcesGenantes || permanence)) exclues = {};
            if (!annule.EstVide()) {
                substituts->TransfererRelationsCoursRessourceSauf(ANoCoursNormal, ANoSubstitutCree, annule, substitue,
                                                                  exclues, false);
                if (s.StatutCours == EnseignementPermanence) {
                    ComPtr<IServiceMemoCours> memos;
                    GetServiceMemoCours(GetListeProxiesServices(), memos);
                    memos->CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(ANoCoursNormal, substitue,
                                                                                          ANoSubstitutCree, annule);
                }
                // A substitute of a substitute replaces the same normal course.
                const uint32_t aRemplacer = EstSubstitut(normalLu.StatutCours)
                                                ? b->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(ANoCoursNormal)
                                                : ANoCoursNormal;
                if (aRemplacer != 0) {
                    ComPtr<IServiceRelationCoursSubstitut> relations;
                    GetServiceRelationCoursSubstitut(GetListeProxiesServices(), relations);
                    uint32_t lien = 0;
                    relations->Creer(aRemplacer, ANoSubstitutCree, annule, lien);
                }
            }
            if (AForcer) FairePlaceSubstitut(ANoSubstitutCree, substitue, APlace, ADuree, true, 0, CDomaineVide, false);
            CompacterSubstitut(ANoSubstitutCree);
        } catch (...) {
            DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
        DeverrouillerMajAnnulationsPourFairePlace();
    });
}

uint32_t TServiceSubstitutDirect::PoserModeleSubstitutTmp(const TypeModeleSubstitutTmp& AModeleSubstitut,
                                                          const TypeRecModelesRCRTmp& AModeleRCRs,
                                                          const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour,
                                                          uint32_t& ANoCoursRef, uint32_t APlace,
                                                          const TypeDomaine& ADomaineRemplace,
                                                          bool AAutoriserEnleverDerniereRessource, bool AForcer) {
    // A model names each link by its resource and weeks only: the rest is the table's default.
    TXiRelationCoursRessource* table = Base()->XiRelationCoursRessource();
    std::vector<TypeRelationCoursRessource> liens;
    const std::pair<TypeGenreRessource, const TypeModelesRCRTmpDUnGenre*> genres[] = {
        {Professeur, &AModeleRCRs.ModelesProfesseur},
        {Groupe, &AModeleRCRs.ModelesGroupe},
        {Classe, &AModeleRCRs.ModelesClasse},
        {PartieDivision, &AModeleRCRs.ModelesPartieDivision},
        {Salle, &AModeleRCRs.ModelesSalle}};
    for (const auto& [genre, modeles] : genres)
        for (const TypeModeleRCRTmp& m : *modeles) {
            TypeRelationCoursRessource r;
            table->InitialiserArticle(&r);
            r.NumeroRessource = m.NumeroRessource;
            r.GenreRessource = genre;
            r.DomaineRelation = m.DomaineRelation * CDomainePlein;
            liens.push_back(r);
        }
    return PoserSubstitutTmpAvecLiens(AModeleSubstitut, liens, APrecisionsDroitPour, ANoCoursRef, APlace,
                                      ADomaineRemplace, AAutoriserEnleverDerniereRessource, AForcer);
}

uint32_t TServiceSubstitutDirect::PoserSubstitutTmpAvecLiens(
    const TypeModeleSubstitutTmp& AModeleSubstitut, const std::vector<TypeRelationCoursRessource>& ALiens,
    const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour, uint32_t& ANoCoursRef, uint32_t APlace,
    const TypeDomaine& ADomaineRemplace, bool AAutoriserEnleverDerniereRessource, bool AForcer) {
    TBaseXiBrv* b = Base();
    if (!EstSubstitut(AModeleSubstitut.StatutCours))
        throw EArgumentInvalide(u"Seul un substitut tmp peut être placé ainsi");
    VerifierReferenceArgument(b->XiCours(), ANoCoursRef, true);
    VerifierDroitCours(b, ANoCoursRef, true);
    // The temporary substitute the model describes, with its links.
    TypeCours t;
    b->XiCours()->RemplirArticleDefaut(t);
    t.StatutCours = AModeleSubstitut.StatutCours;
    t.Duree = AModeleSubstitut.Duree;
    t.Place = b->ParametresGrille()->PlacesParSemaine();
    t.DomaineCours = AModeleSubstitut.Domaine * CDomainePlein;
    t.DomainePotentiel = t.DomaineCours;
    t.Periode = SemaineAB;
    t.ChoixSemaine = {S1, S2};
    t.Etat = APoser;
    t.NumeroMatiere = AModeleSubstitut.NumeroMatiere;
    t.NumeroSite = AModeleSubstitut.NumeroSite;
    t.NumeroPonderation = AModeleSubstitut.NumeroPonderation;
    t.DomaineAppel = AModeleSubstitut.DomaineAppel;
    t.DomaineAppelSaisieProf = AModeleSubstitut.DomaineAppelSaisieProf;
    t.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    ComPtr<IServiceSubstitut> substituts = Substituts();
    uint32_t resultat = 0;
    // The temporary course made and freed inside: the whole call is one commit, none on a refusal.
    EnTransaction([&] {
        const uint32_t tmp = CreerCoursTemporaire(b, t);
        if (tmp == 0) throw EErreurAnormale(u"Création cours local refusée");
        TLiberationSubstitutTmp liberation(substituts.get(), tmp);
        for (TypeRelationCoursRessource r : ALiens) {
            r.Ident = 0;
            r.NumeroCours = tmp;
            CreerRelationTemporaire(b, r);
        }
        for (const TypeModelePrecisionsDroitsTmp* precisions :
             {&APrecisionsDroitPour.ModelesGroupeUtilisateur, &APrecisionsDroitPour.ModelesUtilisateur,
              &APrecisionsDroitPour.ModelesProfilProfesseur, &APrecisionsDroitPour.ModelesProfesseur})
            for (const TypeModelePrecisionDroitTmp& p : *precisions)
                CreerPrecisionDroitTemporaire(b, p.GenreDroit, {p.GenrePour, p.NumeroPour}, {GPDS_Cours, tmp});
        resultat =
            PoserSubstitutTmpDirect(tmp, ANoCoursRef, ADomaineRemplace, APlace, AAutoriserEnleverDerniereRessource, AForcer);
    });
    return resultat;
}

uint32_t TServiceSubstitutDirect::PoserSubstitutTmpDirect(uint32_t ASubstitutTmp, uint32_t& ANoCoursRef,
                                                          const TypeDomaine& ADomaineRemplace, uint32_t APlace,
                                                          bool AAutoriserEnleverDerniereRessource, bool AForcer) {
    TBaseXiBrv* b = Base();
    ComPtr<IServiceSubstitut> substituts = Substituts();
    const TypeDomaine remplace = substituts->DomaineNonVerrouille(ADomaineRemplace) * CDomainePlein;
    if (remplace.EstVide() && ANoCoursRef != 0)
        throw EArgumentInvalide(u"Un substitut non exceptionnel doit avoir un domaine de remplacement non vide");
    TypeCours t;
    LireCours(ASubstitutTmp, t);
    const TypeDomaine potentiel = t.DomainePotentiel * CDomainePlein;
    if (!(potentiel <= substituts->DomaineNonVerrouille(potentiel)))
        throw EOperationNonApplicable(u"Un substitut ne peut être placé sur une semaine verrouillée");
    if (APlace >= b->ParametresGrille()->PlacesParSemaine())
        throw EArgumentInvalide(u"Placement substitut sur place invalide");
    if (!EstSubstitut(t.StatutCours)) throw EArgumentInvalide(u"Seul un substitut tmp peut être placé ainsi");
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    if (!AAutoriserEnleverDerniereRessource) {
        TypeDomaine couvert;
        for (uint32_t l : liens->NumerosRelationsDuCours(ASubstitutTmp)) {
            TypeRelationCoursRessource r;
            liens->LireArticle(l, r);
            couvert = couvert + r.DomaineRelation;
        }
        if (!(potentiel <= couvert)) throw EOperationNonApplicable(u"Le cours a des semaines sans ressource");
    }
    uint32_t normal = 0;
    TypeDomaine annule;
    substituts->RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, ADomaineRemplace, normal, annule);
    annule = annule * CDomainePlein;
    if (normal != 0) {
        TypeCours n;
        LireCours(normal, n);
        if (!(annule <= n.DomaineCours))
            throw EErreurPoseSubstitutHorsDomaineCours(
                u"On ne peut substituer un cours normal en dehors de son domaine cours");
    }
    uint32_t nouveau = 0;
    VerrouillerMajAnnulationsPourFairePlace();
    try {
        FairePlaceSubstitut(ASubstitutTmp, potentiel, APlace, t.Duree, AForcer, ANoCoursRef, remplace, false);
        if (ANoCoursRef != 0 && !b->XiCours()->Existe(ANoCoursRef)) ANoCoursRef = 0;
        TypeCours s = t;
        s.Place = APlace;
        s.Etat = Pose;
        s.DomaineCours = potentiel;
        s.IdentifiantCours = 0;
        s.Ident = 0;
        bool avalee = false;
        try {
            nouveau = CreerCours(s, false);
        } catch (const std::exception& e) {
            if (!ExceptionAvalee(e)) throw;
            nouveau = 0;
            avalee = true;
        }
        if (nouveau == 0 && !avalee) throw EErreurAnormale(u"CreerSurModele a renvoyé 0 sans exception !");
        if (nouveau != 0) {
            substituts->TransfererRelationsCoursRessource(ASubstitutTmp, nouveau, CDomainePlein, potentiel, false);
            ComPtr<IServicePrecisionDroit> droits;
            GetServicePrecisionDroit(GetListeProxiesServices(), droits);
            for (uint32_t p : b->XiPrecisionDroit()->NumerosParCours(ASubstitutTmp)) {
                TypePrecisionDroit precision;
                b->XiPrecisionDroit()->LireArticle(p, precision);
                uint32_t cree = 0;
                droits->Creer(precision.Genre, precision.Pour, {GPDS_Cours, nouveau}, cree);
            }
            if (normal != 0) {
                ComPtr<IServiceRelationCoursSubstitut> relations;
                GetServiceRelationCoursSubstitut(GetListeProxiesServices(), relations);
                uint32_t lien = 0;
                relations->Creer(normal, nouveau, annule, lien);
            }
            CompacterSubstitut(nouveau);
            if (ANoCoursRef != 0 && !b->XiCours()->Existe(ANoCoursRef)) ANoCoursRef = 0;
            MettreAJourAnnulationsPourFairePlace(remplace);
        }
    } catch (...) {
        DeverrouillerMajAnnulationsPourFairePlace();
        throw;
    }
    DeverrouillerMajAnnulationsPourFairePlace();
    return nouveau;
}

uint32_t TServiceSubstitutDirect::TransfererElevesVersCours(uint32_t ANoSource, uint32_t ANoCible,
                                                            const TypeDomaine& ADomaineSource,
                                                            const TypeDomaine& ADomaineCible, bool ARemplacerSalles,
                                                            uint32_t ANoSalleRemplacante, bool AForcer) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANoSource, false);
    VerifierReferenceArgument(b->XiCours(), ANoCible, false);
    VerifierReferenceArgument(b->XiSalle(), ANoSalleRemplacante, true);
    VerifierDroitCours(b, ANoSource, true);
    VerifierDroitCours(b, ANoCible, true);
    const TypeDomaine source = ADomaineSource * CDomainePlein;
    const TypeDomaine cible = ADomaineCible * CDomainePlein;
    const TypeTableauDeRessources eleves = b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(ANoSource, source);
    TypeCours c;
    LireCours(ANoCible, c);
    ComPtr<IServiceSubstitut> substituts = Substituts();
    uint32_t resultat = 0;
    try {
        // The temporary course made and freed inside: the whole call is one commit.
        EnTransaction([&] {
            const uint32_t t = substituts->CreerSubstitutTmp(ANoCible, cible, cible, c.Duree);
            TLiberationSubstitutTmp liberation(substituts.get(), t);
            if (ARemplacerSalles) {
                SupprimerRelationsDuGenre(b, t, Salle);
                if (ANoSalleRemplacante != 0) AjouterRelationTemporaire(b, t, ANoSalleRemplacante, cible, Salle);
            }
            for (TypeGenreRessource genre : {Groupe, Classe, PartieDivision})
                for (uint32_t n : eleves[genre])
                    if (!CoursAUneRelationAvec(b, t, genre, n)) AjouterRelationTemporaire(b, t, n, cible, genre);
            uint32_t ref = ANoSource;
            resultat = substituts->PoserSubstitutTmp(t, ref, source, b->XiCours()->PlaceEffective(c), false, AForcer);
            if (resultat == 0) throw ERienPose{};
            TypeCours s;
            if (TryLireCours(ANoSource, s) && EstSubstitut(s.StatutCours) && !s.DomaineCours.EstDisjoint(cible))
                EnleverDomaineSubstitutCoeur(ANoSource, cible, resultat, false);
        });
    } catch (const ERienPose&) {
        return 0;
    }
    return resultat;
}

uint32_t TServiceSubstitutDirect::ModifierRessourceSubstitut(
    uint32_t ANoCoursModele, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
    uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles, uint32_t ANoSalleRemplacante,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
    bool AForcer, const TypeOptionsModificationRessourceCours& AOptions) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANoCoursModele, false);
    VerifierReferenceArgument(b->XiSalle(), ANoSalleRemplacante, true);
    VerifierDroitCours(b, ANoCoursModele, true);
    const TypeDomaine remplace = ADomaineRemplace * CDomainePlein;
    const TypeDomaine remplacant = ADomaineRemplacant * CDomainePlein;
    TypeCours modele;
    LireCours(ANoCoursModele, modele);
    const uint32_t duree = ADuree == 0 ? modele.Duree : ADuree;
    ComPtr<IServiceSubstitut> substituts = Substituts();
    ComPtr<IServiceCours> cours;
    GetServiceCours(GetListeProxiesServices(), cours);
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    uint32_t resultat = 0;
    try {
        EnTransaction([&] {
            const uint32_t t = substituts->CreerSubstitutTmp(ANoCoursModele, remplace, remplacant, duree);
            TLiberationSubstitutTmp liberation(substituts.get(), t);
            if (AOptions.Contains(cConserverPrecisionDroit))
                for (uint32_t p : b->XiPrecisionDroit()->NumerosParCours(ANoCoursModele)) {
                    TypePrecisionDroit precision;
                    b->XiPrecisionDroit()->LireArticle(p, precision);
                    CreerPrecisionDroitTemporaire(b, precision.Genre, precision.Pour, {GPDS_Cours, t});
                }
            VerrouillerMajAnnulationsPourFairePlace();
            cours->VerrouillerCompactage();
            auto liberer = [&] {
                std::vector<uint32_t> compactes;
                if (resultat != 0) compactes.push_back(resultat);
                if (b->XiCours()->Existe(ANoCoursModele)) compactes.push_back(ANoCoursModele);
                cours->DeverrouillerCompactageCours(compactes);
                DeverrouillerMajAnnulationsPourFairePlace();
            };
            try {
                if (ARemplacerSalles) {
                    SupprimerRelationsDuGenre(b, t, Salle);
                    if (ANoSalleRemplacante != 0) AjouterRelationTemporaire(b, t, ANoSalleRemplacante, remplacant, Salle);
                }
                TypeRelationCoursRessource lien{};
                liens->RemplirArticleDefaut(lien);
                if (ANumeroRessourceRemplacee != 0)
                    for (uint32_t l :
                         liens->NumerosRelationsDuCoursEtDeLaRessource(t, AGenreRessource, ANumeroRessourceRemplacee)) {
                        liens->LireArticle(l, lien);
                        SupprimerRelationEtDependances(b, l, AOptions.Contains(cSansGererComposantesSubstitut));
                        break;
                    }
                if (ANumeroRessourceRemplacante != 0) {
                    // The resource, or one tied to it (a class's parts, a part's class), already
                    // there on those weeks; a room of several occurrences may be there twice. A
                    // group's components are no obstacle: the group brings those still missing.
                    if (!b->RequetesCoursDeRessource()->RessourceAbsenteDuCours(
                            AGenreRessource, ANumeroRessourceRemplacante, t, remplacant, true))
                        throw EOperationNonApplicable(u"Ressource déjà dans le cours");
                    lien.Ident = 0;
                    lien.NumeroCours = t;
                    lien.NumeroRessource = ANumeroRessourceRemplacante;
                    lien.GenreRessource = AGenreRessource;
                    lien.DomaineRelation = remplacant;
                    lien.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
                    if (CreerRelationTemporaire(b, lien) != 0 && AGenreRessource == Groupe &&
                        !AOptions.Contains(cSansGererComposantesSubstitut))
                        AjouterComposantesDuGroupe(b, lien);
                }
                TypeCours tmp;
                LireCours(t, tmp);
                if (ANumeroRessourceRemplacante != 0 &&
                    b->RequetesAbsenceRessource()->RessourceAbsenteSurCours(
                        AGenreRessource, ANumeroRessourceRemplacante,
                        InitPlaceEtDuree(APlace, tmp.Duree, SemaineAB, tmp.DomainePotentiel)))
                    throw EErreurPoseSubstitutFairePlace(
                        b->XiCours(), std::span<const uint32_t>{}, TypeObstaclesSuperposition{rasRessourceAbsente},
                        InitPlaceEtDuree(APlace, tmp.Duree, SemaineAB, tmp.DomainePotentiel));
                // Contiguous substitutes of the same course with the same resources become one.
                uint32_t place = APlace, longueur = tmp.Duree;
                bool forcer = AForcer;
                const uint32_t normal = EstSubstitut(modele.StatutCours)
                                            ? b->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(ANoCoursModele)
                                            : ANoCoursModele;
                if (normal != 0) {
                    const TypeTableauDeRessources siennes = liens->RessourcesDuCoursParGenre(t, remplacant);
                    for (uint32_t v : b->XiRelationCoursSubstitut()->NumerosSubstitutsDuCoursSurDomaine(normal, remplace)) {
                        TypeCours voisin;
                        if (v == ANoCoursModele || !TryLireCours(v, voisin) ||
                            !(liens->RessourcesDuCoursParGenre(v, remplacant) == siennes))
                            continue;
                        if (voisin.Place + voisin.Duree == place || place + longueur == voisin.Place) {
                            place = std::min(place, voisin.Place);
                            longueur += voisin.Duree;
                        }
                    }
                    if (longueur != tmp.Duree) {
                        tmp.Duree = longueur;
                        b->XiCours()->ModifierArticleSansControle(t, tmp);
                        forcer = true;
                    }
                }
                TInfosTransfertCours transfert(b);
                transfert.AjouterInfos(ANoCoursModele, remplace);
                uint32_t ref = ANoCoursModele;
                resultat = substituts->PoserSubstitutTmp(t, ref, remplace, place,
                                                         AOptions.Contains(cAutoriserEnleverDerniereRessource), forcer);
                if (resultat != 0) {
                    transfert.EffectuerTransfert(resultat, remplacant);
                    TypeCours encore;
                    if (TryLireCours(ANoCoursModele, encore) && EstSubstitut(encore.StatutCours) &&
                        !encore.DomaineCours.EstDisjoint(remplace))
                        EnleverDomaineSubstitutCoeur(ANoCoursModele, remplace, resultat, false);
                }
                for (uint32_t p : b->XiPrecisionDroit()->NumerosParCours(t)) SupprimerPrecisionDroit(b, p);
            } catch (...) {
                liberer();
                throw;
            }
            liberer();
            if (resultat == 0) throw ERienPose{};
        });
    } catch (const ERienPose&) {
        return 0;
    }
    return resultat;
}

void TServiceSubstitutDirect::PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                                                 bool ACibleSansSalles, const TypeDomaine& ADomainePermutation,
                                                 uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) {
    TBaseXiBrv* b = Base();
    ARemplacantSource = 0;
    ARemplacantCible = 0;
    VerifierReferenceArgument(b->XiCours(), ANumeroSource, false);
    VerifierReferenceArgument(b->XiCours(), ANumeroCible, false);
    VerifierDroitCours(b, ANumeroSource, true);
    VerifierDroitCours(b, ANumeroCible, true);
    const TypeDomaine semaines = ADomainePermutation * CDomainePlein;
    ComPtr<IServiceSubstitut> substituts = Substituts();
    EnTransaction([&] {
        TypeCours source, cible;
        LireCours(ANumeroSource, source);
        LireCours(ANumeroCible, cible);
        const uint32_t placeSource = b->XiCours()->PlaceEffective(source);
        const uint32_t placeCible = b->XiCours()->PlaceEffective(cible);
        // A substitute moves as a temporary copy of itself on the weeks, a normal course as a
        // substitute of itself.
        struct TCote {
            uint32_t Cours;
            TypeCours Lu;
            bool SansSalles;
            uint32_t Tmp = 0;
            TypeRelationCoursSubstitut Lien{};
        };
        TCote cotes[] = {{ANumeroSource, source, ASourceSansSalles}, {ANumeroCible, cible, ACibleSansSalles}};
        std::vector<std::unique_ptr<TLiberationSubstitutTmp>> liberations;
        for (TCote& c : cotes) {
            if (!EstSubstitut(c.Lu.StatutCours)) continue;
            c.Tmp = substituts->CreerSubstitutTmp(c.Cours, semaines, semaines, c.Lu.Duree);
            liberations.push_back(std::make_unique<TLiberationSubstitutTmp>(substituts.get(), c.Tmp));
            TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
            const std::vector<uint32_t> liens = substitutions->NumerosRelationsDuCoursSubstitut(c.Cours);
            if (!liens.empty()) substitutions->LireArticle(liens.back(), c.Lien);
            if (c.SansSalles) SupprimerRelationsDuGenre(b, c.Tmp, Salle);
        }
        const uint32_t autresPlaces[] = {placeCible, placeSource};
        uint32_t* remplacants[] = {&ARemplacantSource, &ARemplacantCible};
        for (size_t k = 0; k < 2; ++k) {
            TCote& c = cotes[k];
            if (c.Tmp != 0) {
                uint32_t ref = c.Lien.NumeroCoursNormal;
                *remplacants[k] = substituts->PoserSubstitutTmp(c.Tmp, ref, c.Lien.Domaine, autresPlaces[k], false, true);
            } else {
                *remplacants[k] = ModifierRessourceSubstitut(c.Cours, Groupe, 0, 0, c.SansSalles, 0, semaines, semaines,
                                                             autresPlaces[k], 0, true, {});
            }
        }
    });
}

void TServiceSubstitutDirect::DegagerSubstitutDeZone(uint32_t ASubstitut, const TypePlaceEtDuree& AZone) {
    TBaseXiBrv* b = Base();
    TypeCours s;
    LireCours(ASubstitut, s);
    const std::vector<std::pair<uint32_t, uint32_t>> parties =
        DecouperAutourAbsence(b->XiCours()->PlaceEffective(s), s.Duree, AZone.Place, AZone.Duree);
    if (parties.empty()) return;
    // Off the grid while its parts outside the zone are made, so that it is not in their way.
    TypeCours horsGrille = s;
    horsGrille.Place = b->ParametresGrille()->PlacesParSemaine();
    horsGrille.Etat = APoser;
    b->XiCours()->ModifierArticleSansControle(ASubstitut, horsGrille);
    uint32_t dernier = 0;
    auto retablir = [&] {
        TypeCours encore;
        if (!TryLireCours(ASubstitut, encore)) return;
        encore.Place = s.Place;
        encore.Etat = s.Etat;
        b->XiCours()->ModifierArticleSansControle(ASubstitut, encore);
    };
    try {
        for (const auto& [place, duree] : parties) {
            uint32_t cree = 0;
            CreerSubstitutPlace(ASubstitut, AZone.Domaine, AZone.Domaine, place, duree, false, cree, false, false);
            dernier = std::max(dernier, cree);
        }
    } catch (...) {
        retablir();
        throw;
    }
    retablir();
    EnleverDomaineSubstitutCoeur(ASubstitut, AZone.Domaine, dernier, false);
}

uint32_t TServiceSubstitutDirect::RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource,
                                                     uint32_t ANoRemplace,
                                                     TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                                                     uint32_t ANoRemplacant, uint32_t ANoAbsence,
                                                     const TypeDomaine& ADomaineInitial,
                                                     const TypePlaceEtDuree& AZonePossible,
                                                     TypeOptionForcageRemplacement AOptionForcage) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANoCours, false);
    VerifierReferenceArgument(b->XiAbsenceRessource(), ANoAbsence, true);
    VerifierDroitCours(b, ANoCours, true);
    if (ATypeAnnulation > GARPPermanence || AOptionForcage > cRemplacerForcerEtTrouer)
        throw EArgumentInvalide(u"Option de remplacement invalide");
    ComPtr<IServiceSubstitut> substituts = Substituts();
    const TypeDomaine zone = AZonePossible.Domaine * CDomainePlein;
    uint32_t resultat = 0;
    try {
        EnTransaction([&] {
            if (AOptionForcage == cRemplacerForcerEtTrouer) {
                TMultiAssociationCardinalCardinal paires(0, false);
                substituts->AjouterRemplacantsPourCours(ANoCours, ADomaineInitial, drRemplacantsSimplesSeulement,
                                                        &paires, nullptr, nullptr);
                uint32_t prof = 0, substitut = 0;
                std::vector<uint32_t> aDegager;
                for (bool ok = paires.PremierCouple(prof, substitut); ok; ok = paires.CoupleSuivant(prof, substitut))
                    aDegager.push_back(substitut);
                for (uint32_t q : aDegager) {
                    if (!b->XiCours()->Existe(q)) continue;
                    try {
                        DegagerSubstitutDeZone(q, AZonePossible);
                    } catch (const std::exception& e) {
                        if (!ExceptionAvalee(e)) throw;
                    }
                }
            }
            const bool forcer =
                AOptionForcage == cRemplacerForcerSansTrouer || AOptionForcage == cRemplacerForcerEtTrouer;
            resultat = substituts->ModifierRessourceSubstitut(ANoCours, AGenreRessource, ANoRemplace, ANoRemplacant, 0,
                                                             ADomaineInitial, zone, AZonePossible.Place,
                                                             AZonePossible.Duree, forcer, {});
            switch (ATypeAnnulation) {
            case GARPAnnulerCours:
                if (resultat != 0) {
                    EnleverDomaineSubstitutCoeur(resultat, zone, 0, false);
                    if (!b->XiCours()->Existe(resultat)) resultat = 0;
                }
                break;
            case GARPSubstitutAutomatique:
                substituts->AnnulerCours(ANoCours, zone, cacAbsence, ANoAbsence,
                                         TypeOptionsAnnulationCours{cCreerSubstitutsAutomatiquesSiAbsence});
                break;
            case GARPPermanence:
                if (resultat != 0) substituts->MettreSubstitutEnPermanence(resultat, zone);
                break;
            case GARPAucune: break;
            }
        });
    } catch (const EErreurPoseSubstitutFairePlace& e) {
        // The only obstacle a substitute of this same course: made again, forcing and clearing it.
        if (AOptionForcage == cRemplacerJusteForcerRemplacantsDeRemplacants && e.CoursGenants.size() == 1 &&
            e.ConditionsBloquantes.Contains(rasGenantsSimplesDontSubstituts) &&
            b->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(e.CoursGenants.front()) == ANoCours)
            return RemplacerRessource(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation, ANoRemplacant,
                                      ANoAbsence, ADomaineInitial, AZonePossible, cRemplacerForcerEtTrouer);
        throw;
    }
    return resultat;
}

TCardinalDynArray TServiceSubstitutDirect::DeplacerCoursSolidairement(
    std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
    const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant, int32_t ADeltaPlace,
    bool AGarderPotentielsAnnules, bool AForcer) {
    TBaseXiBrv* b = Base();
    for (uint32_t c : AListeCours) {
        VerifierReferenceArgument(b->XiCours(), c, false);
        VerifierDroitCours(b, c, true);
    }
    for (uint32_t c : ACoursPotentiellementAnnules) VerifierReferenceArgument(b->XiCours(), c, false);
    const TypeDomaine remplacant = ADomaineRemplacant * CDomainePlein;
    ComPtr<IServiceSubstitut> substituts = Substituts();
    ComPtr<IServiceAnnulationCours> regles;
    GetServiceDeListe(GetListeProxiesServices(), regles);
    const int64_t parSemaine = b->ParametresGrille()->PlacesParSemaine();
    const int64_t parJour = b->ParametresGrille()->PlacesParJour();
    TCardinalDynArray resultat;
    EnTransaction([&] {
        // Released inside the transaction, so that the update of the room-making cancellations is
        // part of the same commit.
        VerrouillerMajAnnulationsPourFairePlace();
        try {
            for (uint32_t c : ACoursPotentiellementAnnules) regles->DeclarerPreventive(c, remplacant);
            // The courses moved first are those that leave room for the others.
            std::vector<std::pair<uint32_t, uint32_t>> parPlace;
            for (uint32_t c : AListeCours) {
                TypeCours lu;
                LireCours(c, lu);
                parPlace.emplace_back(b->XiCours()->PlaceEffective(lu), c);
            }
            std::stable_sort(parPlace.begin(), parPlace.end(), [&](const auto& A, const auto& B) {
                return ADeltaPlace > 0 ? A.first > B.first : A.first < B.first;
            });
            TypeObstaclesSuperposition obstacles;
            std::vector<uint32_t> genants;
            for (const auto& [place, c] : parPlace) {
                TypeCours lu;
                LireCours(c, lu);
                if (lu.Etat != Impose && lu.Etat != Pose) {
                    resultat.push_back(0);
                    continue;
                }
                const int64_t g = int64_t(place) + ADeltaPlace;
                if (g < 0 || g >= parSemaine || parJour == 0 || g / parJour != (g + int64_t(lu.Duree) - 1) / parJour)
                    throw EEtapeRefusee(
                        u"TAPISubstitut.DeplacerCoursSolidairement avec ADeltaPlace non applicable à tous les cours");
                try {
                    resultat.push_back(
                        substituts->PlacerSubstitut(c, ADomaineRemplace, remplacant, uint32_t(g), 0, AForcer));
                } catch (const EErreurPoseSubstitutFairePlace& e) {
                    obstacles += e.ConditionsBloquantes;
                    for (uint32_t k : e.CoursGenants)
                        if (std::find(genants.begin(), genants.end(), k) == genants.end()) genants.push_back(k);
                }
            }
            regles->SupprimerPreventives();
            if (AGarderPotentielsAnnules) {
                std::vector<uint32_t> aAnnuler;
                for (uint32_t c : ACoursPotentiellementAnnules)
                    if (std::find(resultat.begin(), resultat.end(), c) == resultat.end() && b->XiCours()->Existe(c) &&
                        !b->RequetesSubstituts()->CoursEstTouche(c, remplacant, CToutesCausesAnnulation))
                        aAnnuler.push_back(c);
                if (!aAnnuler.empty())
                    substituts->AnnulerOuSupprimer(aAnnuler, remplacant, cacManuelle, 0, OOT_AnnulerSiErreur);
            }
            if (!obstacles.Empty() || !genants.empty())
                throw EErreurDeplacerSolidairementPoseSubstituts(b->XiCours(), genants, obstacles);
        } catch (...) {
            DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
        DeverrouillerMajAnnulationsPourFairePlace();
    });
    return resultat;
}
