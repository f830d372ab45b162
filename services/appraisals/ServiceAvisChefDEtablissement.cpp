#include "services/appraisals/ServiceAvisChefDEtablissement.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"

TLX_CLASS_IMPL(TServiceAvisChefDEtablissement)

void TServiceAvisChefDEtablissement::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiAvisChefDEtablissement();
    const TDeclarationService& d = IServiceAvisChefDEtablissement::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroAvisChefDEtablissement", t},
                                                 {u"ATableauAvisChefDEtablissement", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"AAvisChefDEtablissement", t}}));
}

template <class F>
void TServiceAvisChefDEtablissement::ModifierAutorise(uint32_t ANumero, F&& AChangement) {
    TXiAvisChefDEtablissement* t = Base()->XiAvisChefDEtablissement();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeAvisChefDEtablissement>(t, ANumero, std::forward<F>(AChangement));
}

void TServiceAvisChefDEtablissement::CreerSurModele(TypeAvisChefDEtablissement& AAvisChefDEtablissement,
                                                    uint32_t& ANumeroCree) {
    VerifierEnumeration(AAvisChefDEtablissement.OrigineCreation, OCACDE_Defavorable);
    ANumeroCree = Base()->XiAvisChefDEtablissement()->CreerArticle(AAvisChefDEtablissement);
}

void TServiceAvisChefDEtablissement::ModifierSurModele(uint32_t ANumeroAvisChefDEtablissement,
                                                       TypeAvisChefDEtablissement& AAvisChefDEtablissement) {
    VerifierEnumeration(AAvisChefDEtablissement.OrigineCreation, OCACDE_Defavorable);
    RemplacerParModele(Base()->XiAvisChefDEtablissement(), ANumeroAvisChefDEtablissement, AAvisChefDEtablissement);
}

void TServiceAvisChefDEtablissement::ModifierLibelle(uint32_t ANumeroAvisChefDEtablissement, const String& ALibelle) {
    ModifierAutorise(ANumeroAvisChefDEtablissement, [&](TypeAvisChefDEtablissement& a) { a.Libelle = ALibelle; });
}

void TServiceAvisChefDEtablissement::ModifierOrdre(uint32_t ANumeroAvisChefDEtablissement, int32_t AOrdre) {
    ModifierAutorise(ANumeroAvisChefDEtablissement, [&](TypeAvisChefDEtablissement& a) { a.Ordre = AOrdre; });
}

void TServiceAvisChefDEtablissement::ModifierActivation(uint32_t ANumeroAvisChefDEtablissement, bool AActiver) {
    ModifierAutorise(ANumeroAvisChefDEtablissement, [&](TypeAvisChefDEtablissement& a) { a.Actif = AActiver; });
}

void TServiceAvisChefDEtablissement::Supprimer(uint32_t ANumeroAvisChefDEtablissement) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiAvisChefDEtablissement(), ANumeroAvisChefDEtablissement);
    EnTransaction([&] {
        // A pupil's diploma record holds more than the opinion (his common-core level, the date of
        // its attestation, his language validation): it stays, without the opinion.
        const std::vector<uint32_t> infos = b->XiInfosBrevetEleve()->NumerosInfosDeLAvis(ANumeroAvisChefDEtablissement);
        AppelerSiReferencants<IServiceInfosBrevetEleve>(*this, infos, [&](IServiceInfosBrevetEleve* s) {
            for (uint32_t n : infos) s->ModifierAvisChefDEtablissement(n, 0);
        });
        b->XiAvisChefDEtablissement()->Supprimer(ANumeroAvisChefDEtablissement);
    });
}

ComPtr<IResultat>
TServiceAvisChefDEtablissement::SupprimerTableau(std::span<const uint32_t> ATableauAvisChefDEtablissement,
                                                 TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAvisChefDEtablissement(), true, ATableauAvisChefDEtablissement, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
