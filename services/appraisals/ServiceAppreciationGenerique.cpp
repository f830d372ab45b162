#include "services/appraisals/ServiceAppreciationGenerique.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TServiceAppreciationGenerique)

namespace service_appreciation_generique {

// A teacher's connection writes only its own texts; a text shared by all (no teacher) is anyone's.
void VerifierProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    if (AProfesseur != 0) TDroitProgression::VerifierProfesseur(ABase, AProfesseur);
}

void VerifierTexte(TBaseXiBrv* ABase, uint32_t ANumeroAppreciationGenerique) {
    TypeAppreciationGenerique a{};
    if (ABase->XiAppreciationGenerique()->TryLireArticle(ANumeroAppreciationGenerique, a))
        VerifierProfesseur(ABase, a.NumeroProfesseur);
}

} // namespace service_appreciation_generique

void TServiceAppreciationGenerique::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiAppreciationGenerique();
    const TDeclarationService& d = IServiceAppreciationGenerique::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroAppreciationGenerique", t},
                                                 {u"ATableauAppreciationGeneriques", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroFamilleGenerique", b->XiFamilleGenerique()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()}},
                                                {{u"AAppreciationGenerique", t}}));
}

void TServiceAppreciationGenerique::CreerSurModele(TypeAppreciationGenerique& AAppreciationGenerique,
                                                   uint32_t& ANumeroCree) {
    service_appreciation_generique::VerifierProfesseur(Base(), AAppreciationGenerique.NumeroProfesseur);
    ANumeroCree = Base()->XiAppreciationGenerique()->CreerArticle(AAppreciationGenerique);
}

void TServiceAppreciationGenerique::Creer(uint32_t ANumeroFamilleGenerique, const String& ALibelle,
                                          uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiFamilleGenerique()->VerifierArticle(ANumeroFamilleGenerique, false);
    b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, true);
    service_appreciation_generique::VerifierProfesseur(b, ANumeroProfesseur);
    TXiAppreciationGenerique* t = b->XiAppreciationGenerique();
    TypeAppreciationGenerique a{};
    t->RemplirArticleDefaut(a);
    a.NumeroFamilleGenerique = ANumeroFamilleGenerique;
    a.Libelle = ALibelle;
    a.NumeroProfesseur = ANumeroProfesseur;
    ANumeroCree = t->CreerArticle(a);
}

void TServiceAppreciationGenerique::ModifierLibelle(uint32_t ANumeroAppreciationGenerique, const String& ALibelle) {
    service_appreciation_generique::VerifierTexte(Base(), ANumeroAppreciationGenerique);
    ModifierLigneLue<TypeAppreciationGenerique>(Base()->XiAppreciationGenerique(), ANumeroAppreciationGenerique,
                                                [&](TypeAppreciationGenerique& a) { a.Libelle = ALibelle; });
}

void TServiceAppreciationGenerique::Supprimer(uint32_t ANumeroAppreciationGenerique, bool) {
    TXiAppreciationGenerique* t = Base()->XiAppreciationGenerique();
    t->VerifierArticle(ANumeroAppreciationGenerique, false);
    service_appreciation_generique::VerifierTexte(Base(), ANumeroAppreciationGenerique);
    t->Supprimer(ANumeroAppreciationGenerique);
}

ComPtr<IResultat>
TServiceAppreciationGenerique::SupprimerTableau(std::span<const uint32_t> ATableauAppreciationGeneriques,
                                                TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAppreciationGenerique(), true, ATableauAppreciationGeneriques, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n, false); });
    });
    return r;
}
