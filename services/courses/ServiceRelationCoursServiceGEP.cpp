#include "services/courses/ServiceRelationCoursServiceGEP.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessources.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

TLX_CLASS_IMPL(TServiceRelationCoursServiceGEP)

namespace {

// A normal course, the only kind whose links undo what the import derived.
bool EstCoursNormalServiceGEP(TBaseXiBrv* ABase, uint32_t ACours, TypeCours& ACoursLu) {
    return ABase->XiCours()->TryLireArticle(ACours, ACoursLu) && ACoursLu.StatutCours == EnseignementNormal;
}

} // namespace

void TServiceRelationCoursServiceGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationCoursServiceGEP();
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>()))
        ressources = *tables;
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(IServiceRelationCoursServiceGEP::Declaration(),
                                 {{u"ANumeroCree", t},
                                  {u"ANumeroRelationCoursServiceGEP", t},
                                  {u"ATableauRelationsCoursServiceGEP", t},
                                  {u"ANumeroCoursTlx", b->XiCours()},
                                  {u"ANumeroCours", b->XiCours()},
                                  {u"ANumeroServiceGEP", b->XiServiceGEP()},
                                  {u"ANumeroGroupeReference", b->XiGroupe()}},
                                 {{u"ARelationCoursServiceGEP", t}});
    for (const char16_t* m :
         {u"SupprimerCorrespondancesRessource", u"SupprimerCorrespondancesRessourcesLieesA"})
        articles.push_back({m, u"ANumeroRessource", nullptr, false, u"AGenreRessource", ressources});
    EnregistrerService(IServiceRelationCoursServiceGEP::Declaration(), 10, articles);
}

void TServiceRelationCoursServiceGEP::CreerSurModele(TypeRelationCoursServiceGEP& ARelationCoursServiceGEP,
                                                     uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationCoursServiceGEP()->CreerArticle(ARelationCoursServiceGEP);
}

void TServiceRelationCoursServiceGEP::Creer(uint32_t ANumeroCoursTlx, uint32_t ANumeroServiceGEP,
                                            uint32_t& ANumeroCree) {
    TypeRelationCoursServiceGEP r{};
    Base()->XiRelationCoursServiceGEP()->RemplirArticleDefaut(r);
    r.NumeroCoursTlx = ANumeroCoursTlx;
    r.NumeroServiceGEP = ANumeroServiceGEP;
    CreerSurModele(r, ANumeroCree);
}

uint32_t TServiceRelationCoursServiceGEP::LienProfesseurUnique(uint32_t ACours) const {
    const std::vector<uint32_t> liens =
        Base()->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenreSurDomaine(ACours, Professeur,
                                                                                      CDomainePlein);
    return liens.size() == 1 ? liens[0] : 0;
}

void TServiceRelationCoursServiceGEP::EffacerNomGroupe(uint32_t ALienProfesseur) {
    Fournisseur<IServiceRessourceCoursDirect>()->ModifierPrecisionDeRelation(
        ALienProfesseur, {cccNomGroupeRelation}, 0, 0, 0, String());
}

void TServiceRelationCoursServiceGEP::EffacerNomGroupeDuLien(uint32_t ARelation) {
    TBaseXiBrv* b = Base();
    TypeRelationCoursServiceGEP r;
    b->XiRelationCoursServiceGEP()->LireArticle(ARelation, r);
    TypeServiceGEP service{};
    if (!b->XiServiceGEP()->TryLireArticle(r.NumeroServiceGEP, service) || !ServiceGEPEstGroupe(service))
        return;
    TypeCours cours{};
    if (!EstCoursNormalServiceGEP(b, r.NumeroCoursTlx, cours) || cours.Parente == CoursFils) return;
    const uint32_t lien = LienProfesseurUnique(r.NumeroCoursTlx);
    if (lien == 0) return;
    if (b->XiRelationCoursRessource()->GetArticleExistant(lien)->Contenu().NomGroupe ==
        b->RequetesVisuGroupeGEP()->NomGroupeGEP(service.NumeroGroupe))
        EffacerNomGroupe(lien);
}

void TServiceRelationCoursServiceGEP::Supprimer(uint32_t ANumeroRelationCoursServiceGEP) {
    TXiRelationCoursServiceGEP* t = Base()->XiRelationCoursServiceGEP();
    t->VerifierArticle(ANumeroRelationCoursServiceGEP, false);
    EnTransaction([&] {
        EffacerNomGroupeDuLien(ANumeroRelationCoursServiceGEP);
        t->Supprimer(ANumeroRelationCoursServiceGEP);
    });
}

ComPtr<IResultat>
TServiceRelationCoursServiceGEP::SupprimerTableau(std::span<const uint32_t> ATableauRelationsCoursServiceGEP,
                                                  TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationCoursServiceGEP(), true, ATableauRelationsCoursServiceGEP,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

void TServiceRelationCoursServiceGEP::EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) {
    TBaseXiBrv* b = Base();
    TypeCours cours{};
    if (!EstCoursNormalServiceGEP(b, ANumeroCours, cours)) return;
    EnTransaction([&] {
        const String nomProfesseur =
            b->XiRelationCoursRessource()->NomGroupeDuProfesseurDuCours(ANumeroCours, CDomainePlein);
        std::vector<uint32_t> liens;
        b->XiRelationCoursServiceGEP()->NumerosParCours(ANumeroCours, liens);
        for (uint32_t l : liens) {
            const uint32_t numeroService =
                b->XiRelationCoursServiceGEP()->GetArticleExistant(l)->Contenu().NumeroServiceGEP;
            String nomGroupe;
            TypeServiceGEP service{};
            if (b->XiServiceGEP()->TryLireArticle(numeroService, service)) {
                Fournisseur<IServiceServiceGEP>()->ModifierTraite(numeroService, false);
                if (ServiceGEPEstGroupe(service) && b->XiGroupeGEP()->Existe(service.NumeroGroupe))
                    nomGroupe = b->RequetesVisuGroupeGEP()->NomGroupeGEP(service.NumeroGroupe);
            }
            if (!nomGroupe.empty() && nomGroupe == nomProfesseur)
                if (const uint32_t lien = LienProfesseurUnique(ANumeroCours)) EffacerNomGroupe(lien);
            Supprimer(l);
        }
    });
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessource(TypeGenreRessource AGenreRessource,
                                                                        uint32_t ANumeroRessource,
                                                                        uint32_t ANumeroGroupeReference) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        switch (AGenreRessource) {
        case Groupe: {
            TypeGroupe g;
            b->XiGroupe()->LireArticle(ANumeroRessource, g);
            if (g.NumeroGroupeGEP == 0) return;
            Fournisseur<IServiceGroupeGEP>()->ModifierTraite(g.NumeroGroupeGEP, false);
            Fournisseur<IServiceGroupe>()->ModifierGroupeGEP(ANumeroRessource, 0);
            break;
        }
        case Classe:
        case PartieDivision: {
            uint32_t division = 0;
            if (AGenreRessource == Classe) {
                TypeClasse c;
                b->XiClasse()->LireArticle(ANumeroRessource, c);
                division = c.NumeroDivisionGEP;
            } else {
                TypePartieDeClasse p;
                b->XiPartieDeClasse()->LireArticle(ANumeroRessource, p);
                division = p.NumeroDivisionGEP;
            }
            if (division == 0) return;
            // Another group holding the resource keeps its correspondence and its courses' links.
            if (ANumeroGroupeReference != 0)
                for (uint32_t g : b->XiRelationGroupeComposante()->NumerosGroupesContenant(AGenreRessource,
                                                                                           ANumeroRessource))
                    if (g != ANumeroGroupeReference) return;
            Fournisseur<IServiceDivisionGEP>()->ModifierTraite(division, false);
            if (AGenreRessource == Classe)
                Fournisseur<IServiceClasse>()->ModifierDivisionGEP(ANumeroRessource, 0,
                                                                                       true);
            else
                Fournisseur<IServicePartieDeClasse>()->ModifierDivisionGEP(
                    ANumeroRessource, 0, true);
            break;
        }
        default:
            break;
        }
        const TypeEnsembleCardinal cours = b->XiRelationCoursRessource()->NumerosCoursDeLaRessource(
            AGenreRessource, ANumeroRessource, {EnseignementNormal}, CDomainePlein, {}, false);
        for (uint32_t c : cours.Items()) EnleverCorrespondancesCoursNumero(c);
    });
}

void TServiceRelationCoursServiceGEP::SupprimerCorrespondancesRessourcesLieesA(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroGroupeReference,
    bool AAussiLesPartiesLiees, bool ATraiterClassesDeGroupe) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypeListeGenreRessourceEtNumero liees;
        b->RequetesRessource()->RessourcesLiees(AGenreRessource, ANumeroRessource, AAussiLesPartiesLiees,
                                                false, true, false, liees);
        for (const TypeGenreRessourceEtNumero& r : liees.Items()) {
            if (AGenreRessource == Groupe && r.Genre == Classe && !ATraiterClassesDeGroupe) continue;
            SupprimerCorrespondancesRessource(r.Genre, r.Numero, ANumeroGroupeReference);
        }
    });
}
