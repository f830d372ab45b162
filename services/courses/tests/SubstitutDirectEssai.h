#pragma once
// What the tests of the direct substitute service stand on: the real service, with the merging of
// identical substitutes (other work) stood in by a counter; the substitute service of the
// server's own code stood in by the temporary substitutes it makes and frees, the unlocked weeks,
// the normal course a reference course replaces, the placing of a temporary substitute and the
// change of a resource through the direct service, and the simple replacements of a course; the substitution links written
// straight to their table; and a base holding them with the course API, the direct course service
// and the lock counters.

#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceSubstitutDirect.h"
#include "services/courses/tests/CoursDirectEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

class TServiceSubstitutDirectEssai : public TServiceSubstitutDirect {
public:
    using TServiceSubstitutDirect::TServiceSubstitutDirect;
    void CompacterSubstitut(uint32_t ASubstitut) override { Compactes.push_back(ASubstitut); }
    std::vector<uint32_t> Compactes;
};

// The substitution links, written as asked.
class TRelationsSubstitutEssai : public TObjetInterfacable, public virtual IServiceRelationCoursSubstitut {
public:
    explicit TRelationsSubstitutEssai(TBaseXiBrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceRelationCoursSubstitut>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Creer(uint32_t ANormal, uint32_t ASubstitut, TPassageEntree<TypeDomaine> ADomaine, uint32_t& ACree) override {
        TypeRelationCoursSubstitut r{};
        FBase->XiRelationCoursSubstitut()->RemplirArticleDefaut(r);
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        ACree = FBase->XiRelationCoursSubstitut()->CreerArticle(r);
    }
    void ModifierDomaine(uint32_t ALien, TPassageEntree<TypeDomaine> AEnleve, TPassageEntree<TypeDomaine> AAjoute) override {
        TypeRelationCoursSubstitut r;
        FBase->XiRelationCoursSubstitut()->LireArticle(ALien, r);
        r.Domaine = (r.Domaine - AEnleve) + AAjoute;
        if (r.Domaine.EstVide())
            FBase->XiRelationCoursSubstitut()->Supprimer(ALien);
        else
            FBase->XiRelationCoursSubstitut()->ModifierArticle(ALien, r);
    }
    void Supprimer(uint32_t ALien) override { FBase->XiRelationCoursSubstitut()->Supprimer(ALien); }
    ComPtr<IResultat> SupprimerTableau(TPassageEntree<std::span<const uint32_t>> ALiens,
                                       TPassageEntree<TypeOptionOperationTableau>) override {
        for (uint32_t l : ALiens) FBase->XiRelationCoursSubstitut()->Supprimer(l);
        return {};
    }

private:
    TBaseXiBrv* FBase;
};

// The substitute service of the server's own code, as far as the direct service calls it.
class TSubstitutsApiEssai : public TSubstitutEssai {
public:
    TSubstitutsApiEssai(IListeServicesInvocables* AListe, TBaseXiBrv* ABase, TServiceSubstitutDirect* ADirect)
        : TSubstitutEssai(AListe), FBase(ABase), FDirect(ADirect) {}

    TypeDomaine DomaineNonVerrouille(TPassageEntree<TypeDomaine> ADomaine) override {
        return (ADomaine - FBase->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage) *
               CDomainePlein;
    }
    uint32_t CreerSubstitutTmp(TPassageEntree<uint32_t> AModele, TPassageEntree<TypeDomaine> ADomaineModele,
                               TPassageEntree<TypeDomaine> ADomainePotentiel, TPassageEntree<uint32_t> ADuree) override {
        ++Temporaires;
        TypeCours m;
        FBase->XiCours()->RemplirArticleDefaut(m);
        TypeStatutCours statut = EnseignementRemplacement;
        if (AModele != 0) {
            FBase->XiCours()->LireArticle(AModele, m);
            if (m.StatutCours != EnseignementNormal) statut = m.StatutCours;
        }
        TypeCours t;
        FBase->XiCours()->RemplirArticleDefaut(t);
        t.StatutCours = statut;
        t.Duree = ADuree;
        t.Place = FBase->ParametresGrille()->PlacesParSemaine();
        t.DomainePotentiel = ADomainePotentiel;
        t.Periode = SemaineAB;
        t.ChoixSemaine = {S1, S2};
        t.Etat = APoser;
        t.NumeroMatiere = m.NumeroMatiere;
        t.NumeroSite = m.NumeroSite;
        t.NumeroPonderation = m.NumeroPonderation;
        const uint32_t n = CreerCoursTemporaire(FBase, t);
        if (AModele != 0 && !ADomaineModele.EstVide())
            TransfererRelationsCoursRessource(AModele, n, ADomaineModele, ADomainePotentiel, true);
        return n;
    }
    void LibererSubstitutTmp(TPassageEntree<uint32_t> ASubstitut) override {
        ++Liberes;
        for (uint32_t p : FBase->XiPrecisionDroit()->NumerosParCours(ASubstitut)) SupprimerPrecisionDroit(FBase, p);
        SupprimerCoursTemporaire(FBase, ASubstitut);
    }
    void TransfererRelationsCoursRessource(TPassageEntree<uint32_t> ASource, TPassageEntree<uint32_t> ACible,
                                           TPassageEntree<TypeDomaine> ADepart, TPassageEntree<TypeDomaine> ACibleDom,
                                           TPassageEntree<bool> ALocal) override {
        TransfererRelationsCoursRessourceSauf(ASource, ACible, ADepart, ACibleDom, TypeEnsemblesRessources{}, ALocal);
    }
    void TransfererRelationsCoursRessourceSauf(TPassageEntree<uint32_t> ASource, TPassageEntree<uint32_t> ACible,
                                               TPassageEntree<TypeDomaine> ADepart,
                                               TPassageEntree<TypeDomaine> ACibleDom,
                                               TPassageEntree<TypeEnsemblesRessources> ASauf,
                                               TPassageEntree<bool> ALocal) override {
        TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
        for (uint32_t l : liens->NumerosRelationsDuCours(ASource)) {
            TypeRelationCoursRessource r;
            liens->LireArticle(l, r);
            if (r.DomaineRelation.EstDisjoint(ADepart) || ASauf[r.GenreRessource].Contains(r.NumeroRessource)) continue;
            r.Ident = 0;
            r.NumeroCours = ACible;
            r.DomaineRelation = ACibleDom;
            r.NumeroAlternance = FBase->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
            if (ALocal)
                CreerRelationTemporaire(FBase, r);
            else
                FDirect->CreerRelation(r);
        }
    }
    void RemplacementCoursRefEnAnnulationCoursNormal(TPassageEntree<uint32_t> ARef, TPassageEntree<TypeDomaine> ADomaine,
                                                     uint32_t& ANormal, TypeDomaine& AAnnule) override {
        ANormal = 0;
        AAnnule = {};
        if (ARef == 0) return;
        TypeCours c;
        FBase->XiCours()->LireArticle(ARef, c);
        if (c.StatutCours == EnseignementNormal) {
            ANormal = ARef;
            AAnnule = ADomaine;
            return;
        }
        TXiRelationCoursSubstitut* t = FBase->XiRelationCoursSubstitut();
        for (uint32_t l : t->NumerosRelationsDuCoursSubstitut(ARef)) {
            TypeRelationCoursSubstitut r;
            t->LireArticle(l, r);
            ANormal = r.NumeroCoursNormal;
            AAnnule = r.Domaine.EstDisjoint(ADomaine) ? r.Domaine : r.Domaine * ADomaine;
        }
    }
    uint32_t PoserSubstitutTmp(TPassageEntree<uint32_t> ASubstitut, uint32_t& ARef,
                               TPassageEntree<TypeDomaine> ARemplace, TPassageEntree<uint32_t> APlace,
                               TPassageEntree<bool> ADerniere, TPassageEntree<bool> AForcer) override {
        TypeCours c;
        FBase->XiCours()->LireArticle(ASubstitut, c);
        TypeModeleSubstitutTmp modele;
        modele.StatutCours = c.StatutCours;
        modele.Duree = c.Duree;
        modele.Domaine = c.DomainePotentiel;
        modele.NumeroMatiere = c.NumeroMatiere;
        modele.NumeroSite = c.NumeroSite;
        modele.NumeroPonderation = c.NumeroPonderation;
        TypeRecModelesRCRTmp liensModeles;
        TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
        for (uint32_t l : liens->NumerosRelationsDuCours(ASubstitut)) {
            TypeRelationCoursRessource r;
            liens->LireArticle(l, r);
            TypeModelesRCRTmpDUnGenre* genre[] = {&liensModeles.ModelesProfesseur, &liensModeles.ModelesGroupe,
                                                 &liensModeles.ModelesClasse, &liensModeles.ModelesPartieDivision,
                                                 &liensModeles.ModelesSalle};
            genre[r.GenreRessource]->push_back({r.NumeroRessource, r.DomaineRelation});
        }
        return FDirect->PoserModeleSubstitutTmp(modele, liensModeles, {}, ARef, APlace, ARemplace, ADerniere, AForcer);
    }
    uint32_t ModifierRessourceSubstitut(TPassageEntree<uint32_t> ACours, TPassageEntree<TypeGenreRessource> AGenre,
                                        TPassageEntree<uint32_t> ARemplacee, TPassageEntree<uint32_t> ARemplacante,
                                        TPassageEntree<uint32_t> ASalle, TPassageEntree<TypeDomaine> ARemplace,
                                        TPassageEntree<TypeDomaine> ARemplacant, TPassageEntree<uint32_t> APlace,
                                        TPassageEntree<uint32_t> ADuree, TPassageEntree<bool> AForcer,
                                        TPassageEntree<TypeOptionsModificationRessourceCours> AOptions) override {
        return FDirect->ModifierRessourceSubstitut(ACours, AGenre, ARemplacee, ARemplacante, false, ASalle, ARemplace,
                                                   ARemplacant, APlace, ADuree, AForcer, AOptions);
    }
    uint32_t PlacerSubstitut(TPassageEntree<uint32_t> ACours, TPassageEntree<TypeDomaine> ARemplace,
                             TPassageEntree<TypeDomaine> ARemplacant, TPassageEntree<uint32_t> APlace,
                             TPassageEntree<uint32_t> ADuree, TPassageEntree<bool> AForcer) override {
        return FDirect->ModifierRessourceSubstitut(ACours, Groupe, 0, 0, false, 0, ARemplace, ARemplacant, APlace, ADuree,
                                                   AForcer, {});
    }
    // The substitutes linked to the course on the weeks that lie within its time.
    TCardinalDynArray RemplacantsSurPlacePourCours(TPassageEntree<uint32_t> ACours,
                                                   TPassageEntree<TypeDomaine> ADomaine) override {
        TypeCours c;
        FBase->XiCours()->LireArticle(ACours, c);
        TCardinalDynArray r;
        for (uint32_t s : FBase->XiRelationCoursSubstitut()->NumerosSubstitutsDuCoursSurDomaine(ACours, ADomaine)) {
            TypeCours q;
            if (!FBase->XiCours()->TryLireArticle(s, q)) continue;
            if (q.Place >= c.Place && q.Place + q.Duree <= c.Place + c.Duree &&
                std::find(r.begin(), r.end(), s) == r.end())
                r.push_back(s);
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    int Temporaires = 0;
    int Liberes = 0;

private:
    TBaseXiBrv* FBase;
    TServiceSubstitutDirect* FDirect;
};

struct TBaseSubstitutsEssai : TBaseCoursDirectEssai {
    TBaseSubstitutsEssai() {
        TServiceInvocable::Creer<TAPICoursNormal>(Liste.get(), Base());
        Direct = TServiceInvocable::Creer<TServiceSubstitutDirectEssai>(Liste.get(), Base());
        Api = new TSubstitutsApiEssai(Liste.get(), Base(), Direct);
        RecenserEssai<IServiceSubstitut>(Liste.get(), Api.get());
        Relations = new TRelationsSubstitutEssai(Base());
        RecenserEssai<IServiceRelationCoursSubstitut>(Liste.get(), Relations.get());
        TCompteursVerrouillagesBrivel::Creer(Base(), std::make_unique<TGestionCompteurVerrouillage>(),
                                             std::make_unique<TGestionCompteurVerrouillage>());
    }
    TServiceSubstitutDirectEssai* Direct = nullptr;
    ComPtr<TSubstitutsApiEssai> Api;
    ComPtr<TRelationsSubstitutEssai> Relations;
};
