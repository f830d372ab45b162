#include "services/marks/ServiceExamenScolaire.h"

#include "declarations/assessment/ServicesConseils.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServiceEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <vector>

TLX_CLASS_IMPL(TServiceExamenScolaire)

void TServiceExamenScolaire::DeclarerProxies() {
    TXiExamenScolaire* t = Base()->XiExamenScolaire();
    const TDeclarationService& d = IServiceExamenScolaire::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(
            d, {{u"ANumeroExamenScolaire", t}, {u"ATableauExamenScolaire", t}, {u"ANumeroCree", t}}, {}));
}

void TServiceExamenScolaire::Creer(TypeOrigineCreationExamenScolaire AOrigineCreation,
                                   const String& AAbreviation, const String& ALibelleCourt,
                                   const String& ALibelleLong, const String& ALibelleOption,
                                   uint32_t& ANumeroCree) {
    VerifierEnumeration(AOrigineCreation, OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
    TXiExamenScolaire* t = Base()->XiExamenScolaire();
    TypeExamenScolaire e{};
    t->RemplirArticleDefaut(e);
    e.OrigineCreation = AOrigineCreation;
    e.Abreviation = AAbreviation;
    e.LibelleCourt = ALibelleCourt;
    e.LibelleLong = ALibelleLong;
    e.LibelleOption = ALibelleOption;
    ANumeroCree = t->CreerArticle(e);
}

void TServiceExamenScolaire::ModifierOrigineCreation(uint32_t ANumeroExamenScolaire,
                                                     TypeOrigineCreationExamenScolaire AOrigineCreation) {
    VerifierEnumeration(AOrigineCreation, OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
    TXiExamenScolaire* t = Base()->XiExamenScolaire();
    VerifierModificationAutorisee(t, ANumeroExamenScolaire);
    ModifierLigneLue<TypeExamenScolaire>(
        t, ANumeroExamenScolaire, [&](TypeExamenScolaire& e) { e.OrigineCreation = AOrigineCreation; });
}

// The pupils leave the exam before its links go: their service reads the exam's subject groups
// to take them off the pupils.
void TServiceExamenScolaire::Supprimer(uint32_t ANumeroExamenScolaire) {
    TBaseXiBrv* b = Base();
    TXiExamenScolaire* t = b->XiExamenScolaire();
    VerifierReferenceObligatoire(t, ANumeroExamenScolaire);
    VerifierSuppressionAutorisee(t, ANumeroExamenScolaire);
    EnTransaction([&] {
        const std::vector<uint32_t> classes =
            b->XiClasse()->NumerosClassesDeLExamenScolaire(ANumeroExamenScolaire);
        AppelerSiReferencants<IServiceClasse>(*this, classes, [&](IServiceClasse* s) {
            for (uint32_t c : classes) s->ModifierExamenScolaire(c, 0);
        });
        const std::vector<uint32_t> eleves =
            b->XiEleve()->NumerosElevesDeLExamenScolaire(ANumeroExamenScolaire);
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            for (uint32_t e : eleves) s->ModifierExamenScolaire(e, 0);
        });
        const std::vector<uint32_t> liens =
            b->XiRelationExamenScolaireMetaMatiere()->LiensDExamen(ANumeroExamenScolaire);
        AppelerSiReferencants<IServiceRelationExamenScolaireMetaMatiere>(
            *this, liens, [&](IServiceRelationExamenScolaireMetaMatiere* s) {
                for (uint32_t l : liens) s->Supprimer(l);
            });
        t->Supprimer(ANumeroExamenScolaire);
    });
}

ComPtr<IResultat> TServiceExamenScolaire::SupprimerTableau(std::span<const uint32_t> ATableauExamenScolaire,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiExamenScolaire(), true, ATableauExamenScolaire, AOption,
                                  true, [&](uint32_t n) { Supprimer(n); });
}
