#include "storedtables/tables/NetTableBrv_RapportDImport.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "tables/establishment/TableCP_FichierExterne.h"

TLX_CLASS_IMPL(TNetRapportDImport)

TXiClientServeur_* TNetRapportDImport::FichiersExternes() const {
    auto* rapports = dynamic_cast<TXiRapportDImport*>(Table());
    return rapports ? rapports->FichiersExternes() : nullptr;
}

void TNetRapportDImport::StockeVersArticle(const TypeNetRapportDImport& AStocke, TypeRapportDImport& AArticle, uint8_t,
                                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Date = AStocke.Date;
    AArticle.Createur = AStocke.Createur;
    AArticle.NumeroFichierExterne =
        ArticleDepuisIdentStocke(FichiersExternes(), AStocke.IdentFichierExterne, true, Table(), AErreur);
    AArticle.ProduitsUtilisateurs = AStocke.ProduitsUtilisateurs;
}

void TNetRapportDImport::ArticleVersStocke(const TypeRapportDImport& AArticle, TypeNetRapportDImport& AStocke, uint8_t,
                                           uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Date = AArticle.Date;
    AStocke.Createur = AArticle.Createur;
    AStocke.IdentFichierExterne =
        IdentStockeDepuisArticle(FichiersExternes(), AArticle.NumeroFichierExterne, true, Table(), AErreur);
    AStocke.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
}

TNetXi* TInstanciateurRapportDImport::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const std::vector<uint8_t> minimale = base.Produit == PVQ_STV ? std::vector<uint8_t>{10, 0, 0, 0}
                                                                  : base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0},
                                                                                         {20, 0, 0, 0});
    return InstancierNetXi(ANetBase, &TNetRapportDImport::ClassInfo, ClassOf<TXiRapportDImport>(), u"RAPPORTDIMPORT",
                           minimale);
}
