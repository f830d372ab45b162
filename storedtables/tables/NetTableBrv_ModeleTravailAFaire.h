#pragma once
// The stored templates of work to do ("MODELETRAVAILAFAIRE"):
//
//   current         Ident u32 | OrigineCreation u8 | IdentProfesseur u32 (none allowed) |
//                   Libelle string | GenreTAF u8
//   VRTAvantBrivel  (the marks product below 20) Ident | IdentProfesseur | Libelle short string
//                   of 200 | GenreTAF (411 bytes): the origin recognised from the label
//
// Stored from 20 in bases of the family's common format and of this product, always in the
// marks product's. Every base gets the five predefined templates without teacher.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"

struct TypeNetModeleTravailAFaire {
    uint32_t Ident;
    TypeOrigineCreationModeleTravailAFaire OrigineCreation;
    uint32_t IdentProfesseur;
    String Libelle;
    TypeGenreTravailAFaire GenreTAF;
};
TLX_RECORD(TypeNetModeleTravailAFaire, Ident, OrigineCreation, IdentProfesseur, Libelle, GenreTAF)

struct TypeNetModeleTravailAFaireVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    TypeChaineCourte200 Libelle;
    TypeGenreTravailAFaire GenreTAF;
};
TLX_RECORD(TypeNetModeleTravailAFaireVRTAvantBrivel, Ident, IdentProfesseur, Libelle, GenreTAF)

using TNetModeleTravailAFaire_Base = TNetXiBrvType<TypeModeleTravailAFaire, TypeNetModeleTravailAFaire>;
class TNetModeleTravailAFaire : public TNetModeleTravailAFaire_Base {
    TLX_CLASS(TNetModeleTravailAFaire, TNetModeleTravailAFaire_Base)
public:
    using TNetModeleTravailAFaire_Base::TNetModeleTravailAFaire_Base;
    void StockeVersArticle(const TypeNetModeleTravailAFaire& AStocke, TypeModeleTravailAFaire& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeModeleTravailAFaire& AArticle, TypeNetModeleTravailAFaire& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetModeleTravailAFaireVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeModeleTravailAFaire, TypeNetModeleTravailAFaireVRTAvantBrivel>;
class TNetModeleTravailAFaireVRTAvantBrivel : public TNetModeleTravailAFaireVRTAvantBrivel_Base {
    TLX_CLASS(TNetModeleTravailAFaireVRTAvantBrivel, TNetModeleTravailAFaireVRTAvantBrivel_Base)
public:
    using TNetModeleTravailAFaireVRTAvantBrivel_Base::TNetModeleTravailAFaireVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetModeleTravailAFaireVRTAvantBrivel& AStocke, TypeModeleTravailAFaire& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

// The five predefined templates: by origin, else a template of the label without teacher takes
// the origin, else (unless only looking) made.
class TGestionnaireArticlesInitiauxModeleTravailAFaire : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxModeleTravailAFaire, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Creer(bool ARechercheSeule) override;
};

class TInstanciateurModeleTravailAFaire {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
