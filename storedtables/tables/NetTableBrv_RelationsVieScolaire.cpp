#include "storedtables/tables/NetTableBrv_RelationsVieScolaire.h"

#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"

TLX_CLASS_IMPL(TNetRelationProfessionSituation)
TLX_CLASS_IMPL(TNetRelationActeMedicalPassageInfirmerie)
TLX_CLASS_IMPL(TNetRelationSymptomeMedicalPassageInfirmerie)
TLX_CLASS_IMPL(TNetRelationDossierInfoMedical)
TLX_CLASS_IMPL(TNetRelationSanctionSanctionsPrecedentes)

namespace {

// A required reference of a link, read from its stored ident or written as one.
template <class T>
uint32_t LireLienVieScolaire(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, true, AErreur);
}
template <class T>
uint32_t EcrireLienVieScolaire(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, true, AErreur);
}

// The first stored version of the links that came with 22, whatever the product.
const std::vector<uint8_t> cVersion22VieScolaire{22, 0, 0, 0};

} // namespace

// Family situations of a profession ----------------------------------------------------------

void TNetRelationProfessionSituation::StockeVersArticle(const TypeNetRelationProfessionSituation& AStocke,
                                                        TypeRelationProfessionSituation& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProfession = LireLienVieScolaire<TXiProfession>(Net(), AStocke.IdentProfession, AErreur);
    AArticle.NumeroSituation = LireLienVieScolaire<TXiSituation>(Net(), AStocke.IdentSituation, AErreur);
}

void TNetRelationProfessionSituation::ArticleVersStocke(const TypeRelationProfessionSituation& AArticle,
                                                        TypeNetRelationProfessionSituation& AStocke, uint8_t, uint32_t,
                                                        ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentProfession = EcrireLienVieScolaire<TXiProfession>(Net(), AArticle.NumeroProfession, AErreur);
    AStocke.IdentSituation = EcrireLienVieScolaire<TXiSituation>(Net(), AArticle.NumeroSituation, AErreur);
}

TNetXi* TInstanciateurRelationProfessionSituation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationProfessionSituation::ClassInfo,
                           ClassOf<TXiRelationProfessionSituation>(), u"RELATIONPROFESSIONSITUATION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}

// Acts of an infirmary visit -----------------------------------------------------------------

void TNetRelationActeMedicalPassageInfirmerie::StockeVersArticle(
    const TypeNetRelationActeMedicalPassageInfirmerie& AStocke, TypeRelationActeMedicalPassageInfirmerie& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPassageInfirmerie =
        LireLienVieScolaire<TXiPassageInfirmerie>(Net(), AStocke.NumeroPassageInfirmerie, AErreur);
    AArticle.NumeroActeMedical = LireLienVieScolaire<TXiActeMedical>(Net(), AStocke.NumeroActeMedical, AErreur);
}

void TNetRelationActeMedicalPassageInfirmerie::ArticleVersStocke(
    const TypeRelationActeMedicalPassageInfirmerie& AArticle, TypeNetRelationActeMedicalPassageInfirmerie& AStocke,
    uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.NumeroPassageInfirmerie =
        EcrireLienVieScolaire<TXiPassageInfirmerie>(Net(), AArticle.NumeroPassageInfirmerie, AErreur);
    AStocke.NumeroActeMedical = EcrireLienVieScolaire<TXiActeMedical>(Net(), AArticle.NumeroActeMedical, AErreur);
}

TNetXi* TInstanciateurRelationActeMedicalPassageInfirmerie::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationActeMedicalPassageInfirmerie::ClassInfo,
                           ClassOf<TXiRelationActeMedicalPassageInfirmerie>(), u"RELATIONACTEMEDICALPASSAGEINFIRMERIE",
                           cVersion22VieScolaire);
}

// Symptoms of an infirmary visit -------------------------------------------------------------

void TNetRelationSymptomeMedicalPassageInfirmerie::StockeVersArticle(
    const TypeNetRelationSymptomeMedicalPassageInfirmerie& AStocke,
    TypeRelationSymptomeMedicalPassageInfirmerie& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPassageInfirmerie =
        LireLienVieScolaire<TXiPassageInfirmerie>(Net(), AStocke.NumeroPassageInfirmerie, AErreur);
    AArticle.NumeroSymptomeMedical =
        LireLienVieScolaire<TXiSymptomeMedical>(Net(), AStocke.NumeroSymptomeMedical, AErreur);
}

void TNetRelationSymptomeMedicalPassageInfirmerie::ArticleVersStocke(
    const TypeRelationSymptomeMedicalPassageInfirmerie& AArticle,
    TypeNetRelationSymptomeMedicalPassageInfirmerie& AStocke, uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.NumeroPassageInfirmerie =
        EcrireLienVieScolaire<TXiPassageInfirmerie>(Net(), AArticle.NumeroPassageInfirmerie, AErreur);
    AStocke.NumeroSymptomeMedical =
        EcrireLienVieScolaire<TXiSymptomeMedical>(Net(), AArticle.NumeroSymptomeMedical, AErreur);
}

TNetXi* TInstanciateurRelationSymptomeMedicalPassageInfirmerie::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationSymptomeMedicalPassageInfirmerie::ClassInfo,
                           ClassOf<TXiRelationSymptomeMedicalPassageInfirmerie>(),
                           u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE", cVersion22VieScolaire);
}

// Medical information items of a medical file ------------------------------------------------

void TNetRelationDossierInfoMedical::StockeVersArticle(const TypeNetRelationDossierInfoMedical& AStocke,
                                                       TypeRelationDossierInfoMedical& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDossierMedical = LireLienVieScolaire<TXiDossierMedical>(Net(), AStocke.IdentDossierMedical, AErreur);
    AArticle.NumeroInfoMedicale = LireLienVieScolaire<TXiInfoMedicale>(Net(), AStocke.IdentInfoMedicale, AErreur);
    AArticle.DateRappel = AStocke.DateRappel;
}

void TNetRelationDossierInfoMedical::ArticleVersStocke(const TypeRelationDossierInfoMedical& AArticle,
                                                       TypeNetRelationDossierInfoMedical& AStocke, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDossierMedical = EcrireLienVieScolaire<TXiDossierMedical>(Net(), AArticle.NumeroDossierMedical, AErreur);
    AStocke.IdentInfoMedicale = EcrireLienVieScolaire<TXiInfoMedicale>(Net(), AArticle.NumeroInfoMedicale, AErreur);
    AStocke.DateRappel = AArticle.DateRappel;
}

TNetXi* TInstanciateurRelationDossierInfoMedical::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationDossierInfoMedical::ClassInfo,
                           ClassOf<TXiRelationDossierInfoMedical>(), u"RELATIONDOSSIERINFOMEDICAL",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}

// Earlier sanctions of a sanction ------------------------------------------------------------

void TNetRelationSanctionSanctionsPrecedentes::StockeVersArticle(
    const TypeNetRelationSanctionSanctionsPrecedentes& AStocke, TypeRelationSanctionSanctionsPrecedentes& AArticle,
    uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSanction = LireLienVieScolaire<TXiSanction>(Net(), AStocke.IdentSanction, AErreur);
    AArticle.NumeroSanctionPrecedente =
        LireLienVieScolaire<TXiSanction>(Net(), AStocke.IdentSanctionPrecedente, AErreur);
}

void TNetRelationSanctionSanctionsPrecedentes::ArticleVersStocke(
    const TypeRelationSanctionSanctionsPrecedentes& AArticle, TypeNetRelationSanctionSanctionsPrecedentes& AStocke,
    uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSanction = EcrireLienVieScolaire<TXiSanction>(Net(), AArticle.NumeroSanction, AErreur);
    AStocke.IdentSanctionPrecedente =
        EcrireLienVieScolaire<TXiSanction>(Net(), AArticle.NumeroSanctionPrecedente, AErreur);
}

TNetXi* TInstanciateurRelationSanctionSanctionsPrecedentes::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationSanctionSanctionsPrecedentes::ClassInfo,
                           ClassOf<TXiRelationSanctionSanctionsPrecedentes>(), u"RELATIONSANCTIONSANCTIONSPRECEDENTES",
                           cVersion22VieScolaire);
}
