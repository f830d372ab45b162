#include "storedtables/tables/NetTableBrv_PersonnelAnnexes.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TNetPersonnelHistorique)
TLX_CLASS_IMPL(TNetHorsEquipePedagogiqueRestreinte)

void TNetPersonnelHistorique::StockeVersArticle(const TypeNetPersonnelHistorique& AStocke,
                                                TypePersonnelHistorique& AArticle, uint8_t,
                                                ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Prenom = AStocke.Prenom;
    AArticle.NumeroCivilite = LireReference(Net(), TableDeBase<TXiCivilite>(Net()), AStocke.IdentCivilite, false, AErreur);
    AArticle.NumeroFonction =
        LireReference(Net(), TableDeBase<TXiFonctionPersonnel>(Net()), AStocke.IdentFonction, false, AErreur);
}

void TNetPersonnelHistorique::ArticleVersStocke(const TypePersonnelHistorique& AArticle,
                                                TypeNetPersonnelHistorique& AStocke, uint8_t, uint32_t,
                                                ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetPersonnelHistorique{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.IdentCivilite = EcrireReference(Net(), TableDeBase<TXiCivilite>(Net()), AArticle.NumeroCivilite, false, AErreur);
    AStocke.IdentFonction =
        EcrireReference(Net(), TableDeBase<TXiFonctionPersonnel>(Net()), AArticle.NumeroFonction, false, AErreur);
}

TNetXi* TInstanciateurPersonnelHistorique::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetPersonnelHistorique::ClassInfo, ClassOf<TXiPersonnelHistorique>(),
                           u"PERSONNELHISTORIQUE", {22, 0, 0, 0});
}

void TNetHorsEquipePedagogiqueRestreinte::StockeVersArticle(const TypeNetHorsEquipePedagogiqueRestreinte& AStocke,
                                                            TypeHorsEquipePedagogiqueRestreinte& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProfesseur =
        LireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AStocke.IdentProfesseur, true, AErreur);
    AArticle.NumeroClasse = LireReference(Net(), TableDeBase<TXiClasse>(Net()), AStocke.IdentClasse, true, AErreur);
}

void TNetHorsEquipePedagogiqueRestreinte::ArticleVersStocke(const TypeHorsEquipePedagogiqueRestreinte& AArticle,
                                                            TypeNetHorsEquipePedagogiqueRestreinte& AStocke, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetHorsEquipePedagogiqueRestreinte{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentProfesseur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroProfesseur, true, AErreur);
    AStocke.IdentClasse = EcrireReference(Net(), TableDeBase<TXiClasse>(Net()), AArticle.NumeroClasse, true, AErreur);
}

TNetXi* TInstanciateurHorsEquipePedagogiqueRestreinte::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetHorsEquipePedagogiqueRestreinte::ClassInfo,
                           ClassOf<TXiHorsEquipePedagogiqueRestreinte>(), u"HORSEQUIPEPEDAGOGIQUERESTREINTE",
                           {22, 0, 0, 0});
}
