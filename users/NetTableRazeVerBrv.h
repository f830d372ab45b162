#pragma once
// The school base's online accounts ("RAZEVER"): the user base's online-account row and stored
// record (TypeNetRazeVer: Ident | Email | MotDePasse | Guid | Etat | Details), with the same
// conversions, in a table common to the maker's products. Stored from 21.0.0.0: an older
// school base has no such section and its table keeps its idents by itself.
//
// The school base's schema and catalogue (queries/, storedtables/) cannot reach this folder:
// this unit gives them the table's creation and its factory by name at static initialisation.

#include "storedtables/pattern/NetXiBrv.h"
#include "users/NetTablesUtilisateurs.h"

using TNetRazeVerCP_Base = TNetXiCommunProduitsType<TypeRazeVer, TypeNetRazeVer>;
class TNetRazeVerCP : public TNetRazeVerCP_Base {
    TLX_CLASS(TNetRazeVerCP, TNetRazeVerCP_Base)
public:
    using TNetRazeVerCP_Base::TNetRazeVerCP_Base;
    void StockeVersArticle(const TypeNetRazeVer& AStocke, TypeRazeVer& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRazeVer& AArticle, TypeNetRazeVer& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetRazeVer : public TNetRazeVerCP {
    TLX_CLASS(TNetRazeVer, TNetRazeVerCP)
public:
    using TNetRazeVerCP::TNetRazeVerCP;
};

class TInstanciateurRazeVerBrv {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
