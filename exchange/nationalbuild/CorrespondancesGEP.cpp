#include "exchange/nationalbuild/CorrespondancesGEP.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"

#include <vector>

void CorrespondancesDisciplines(TBaseXiBrv* ABase) {
    ComPtr<IServiceDiscipline> service = ServiceDeListe<IServiceDiscipline>(ABase->ListeServices());
    if (!service) return;
    TXiDisciplineGEP* miroirs = ABase->XiDisciplineGEP();
    std::vector<uint32_t> disciplines;
    for (TParcoursIndex<TypeDiscipline> p = ABase->XiDiscipline()->GetEnumerator(); p.Suivant();)
        disciplines.push_back(p.Numero());
    for (const uint32_t numero : disciplines) {
        const TypeDiscipline discipline = ABase->XiDiscipline()->GetArticleExistant(numero)->Contenu();
        TypeDisciplineGEP lie;
        if (discipline.NumeroDisciplineGEP != 0 &&
            miroirs->TryLireArticle(discipline.NumeroDisciplineGEP, lie) &&
            AnsiSameText(lie.Nom, discipline.Nom))
            continue;
        const uint32_t miroir = miroirs->ChercherParNom(discipline.Nom);
        if (miroir == discipline.NumeroDisciplineGEP) continue;
        try {
            service->ModifierDisciplineGEP(numero, miroir);
        } catch (const Exception&) {
        }
    }
}

void CorrespondancesMEF(TBaseXiBrv* ABase) {
    ComPtr<IServiceMEF> service = ServiceDeListe<IServiceMEF>(ABase->ListeServices());
    if (!service) return;
    TXiMEFGEP* miroirs = ABase->XiMEFGEP();
    std::vector<uint32_t> mefs;
    for (TParcoursIndex<TypeMEF> p = ABase->XiMEF()->GetEnumerator(); p.Suivant();)
        mefs.push_back(p.Numero());
    for (const uint32_t numero : mefs) {
        const TypeMEF mef = ABase->XiMEF()->GetArticleExistant(numero)->Contenu();
        TypeMEFGEP lie;
        if (mef.NumeroMEFGEP != 0 && miroirs->TryLireArticle(mef.NumeroMEFGEP, lie) &&
            AnsiSameText(lie.Code, mef.Code) && AnsiSameText(lie.Code2, mef.Code2))
            continue;
        const uint32_t miroir = miroirs->ChercherParCodes(mef.Code, mef.Code2);
        if (miroir == mef.NumeroMEFGEP) continue;
        try {
            service->ModifierMEFGEP(numero, miroir);
        } catch (const Exception&) {
        }
    }
}
