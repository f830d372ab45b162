#include "services/appraisals/ServiceOrientation.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_Spe.h"

TLX_CLASS_IMPL(TServiceOrientation)

void TServiceOrientation::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiOrientation();
    const TDeclarationService& d = IServiceOrientation::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroOrientation", t},
                                                 {u"ATableauAbsences", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"AOrientation", t}}));
}

void TServiceOrientation::Creer(const String& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) {
    VerifierEnumeration(ACycle, CycleLong);
    TXiOrientation* t = Base()->XiOrientation();
    TypeOrientation o{};
    t->RemplirArticleDefaut(o);
    o.Libelle = ALibelle;
    o.Cycle = ACycle;
    ANumeroCree = t->CreerArticle(o);
}

void TServiceOrientation::Modifier(uint32_t ANumeroOrientation, TypeOrientation& AOrientation) {
    VerifierEnumeration(AOrientation.Cycle, CycleLong);
    RemplacerParModele(Base()->XiOrientation(), ANumeroOrientation, AOrientation);
}

void TServiceOrientation::Supprimer(uint32_t ANumeroOrientation, bool) {
    TBaseXiBrv* b = Base();
    b->XiOrientation()->VerifierArticle(ANumeroOrientation, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationOrientationNiveau>(
            *this, b->XiRelationOrientationNiveau()->NumerosNiveauxDOrientation(ANumeroOrientation));
        SupprimerParLeurService<IServiceSpecialite>(*this,
                                                    b->XiSpecialite()->SpecialitesDeLOrientation(ANumeroOrientation));
        SupprimerParLeurService<IServiceRelationOrientationEtablissement>(
            *this, b->XiRelationOrientationEtablissement()->NumerosEtablissementsDOrientation(ANumeroOrientation));
        TServiceOrientationEleve::Oublier(*this, b->XiOrientationEleve()->OrientationsDeLOrientation(ANumeroOrientation),
                                          &TypeOrientationEleve::NumeroOrientation);
        b->XiOrientation()->Supprimer(ANumeroOrientation);
    });
}

ComPtr<IResultat> TServiceOrientation::SupprimerTableau(std::span<const uint32_t> ATableauAbsences,
                                                        TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiOrientation(), true, ATableauAbsences, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n, false); });
    });
    return r;
}
