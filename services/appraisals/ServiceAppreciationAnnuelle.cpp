#include "services/appraisals/ServiceAppreciationAnnuelle.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/marks/DroitNotes.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TServiceAppreciationAnnuelle)

namespace {

// A teacher's connection writes the yearly appraisals of the services it teaches only; one
// without a service is not refused here.
void VerifierAppreciationAnnuelle(TBaseXiBrv* ABase, uint32_t AAppreciation) {
    TypeAppreciationAnnuelle a{};
    if (ABase->XiAppreciationAnnuelle()->TryLireArticle(AAppreciation, a))
        TDroitNotes::VerifierService(ABase, a.NumeroService);
}

} // namespace

void TServiceAppreciationAnnuelle::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiAppreciationAnnuelle();
    const TDeclarationService& d = IServiceAppreciationAnnuelle::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroAppreciationAnnuelle", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                                 {u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroService", b->XiService()}},
                                                {{u"AAppreciationAnnuelle", t}}));
}

void TServiceAppreciationAnnuelle::CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle,
                                                  uint32_t& ANumeroCree) {
    TDroitNotes::VerifierService(Base(), AAppreciationAnnuelle.NumeroService);
    ANumeroCree = Base()->XiAppreciationAnnuelle()->CreerArticle(AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
                                         uint32_t ANumeroService, const String& ALibelle, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    b->XiMetaMatiere()->VerifierArticle(ANumeroMetaMatiere, true);
    b->XiNiveau()->VerifierArticle(ANumeroNiveau, false);
    b->XiService()->VerifierArticle(ANumeroService, true);
    TDroitNotes::VerifierService(b, ANumeroService);
    TXiAppreciationAnnuelle* t = b->XiAppreciationAnnuelle();
    TypeAppreciationAnnuelle a{};
    t->RemplirArticleDefaut(a);
    a.NumeroEleve = ANumeroEleve;
    a.NumeroMetaMatiere = ANumeroMetaMatiere;
    a.NumeroNiveau = ANumeroNiveau;
    a.NumeroService = ANumeroService;
    a.Libelle = ALibelle;
    ANumeroCree = t->CreerArticle(a);
}

void TServiceAppreciationAnnuelle::Modifier(uint32_t ANumeroAppreciationAnnuelle,
                                            TypeAppreciationAnnuelle& AAppreciationAnnuelle) {
    VerifierAppreciationAnnuelle(Base(), ANumeroAppreciationAnnuelle);
    TDroitNotes::VerifierService(Base(), AAppreciationAnnuelle.NumeroService);
    RemplacerParModele(Base()->XiAppreciationAnnuelle(), ANumeroAppreciationAnnuelle, AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::ModifierLibelle(uint32_t ANumeroAppreciationAnnuelle, const String& ALibelle) {
    VerifierAppreciationAnnuelle(Base(), ANumeroAppreciationAnnuelle);
    ModifierLigneLue<TypeAppreciationAnnuelle>(Base()->XiAppreciationAnnuelle(), ANumeroAppreciationAnnuelle,
                                               [&](TypeAppreciationAnnuelle& a) { a.Libelle = ALibelle; });
}

void TServiceAppreciationAnnuelle::Supprimer(uint32_t ANumeroAppreciationAnnuelle) {
    TXiAppreciationAnnuelle* t = Base()->XiAppreciationAnnuelle();
    t->VerifierArticle(ANumeroAppreciationAnnuelle, false);
    VerifierAppreciationAnnuelle(Base(), ANumeroAppreciationAnnuelle);
    t->Supprimer(ANumeroAppreciationAnnuelle);
}
