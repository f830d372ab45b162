#pragma once
// The stored log of the exchanges with a pupil's family ("COMMUNICATION"):
//
//   TypeNetCommunication: Ident | IdentEleve (required) | Date | IdentMedia | IdentPersonnel |
//     IdentLettreEnvoyee | IdentSMSType | Interlocuteur, Commentaire | PublicationWeb
//   The marks product before 20: the same fields with the person spoken to in sc80 and the
//   comment in sc50; before 12 its own staff ident in place of IdentPersonnel, translated to
//   the staff member first. In those bases a communication whose pupil became a past pupil is
//   dropped without a message (its ident noted in the pupils' separator); one whose pupil is
//   simply missing is kept without pupil and the missing pupil is reported.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/schoollife/TableBrv_Communication.h"

#define TLX_MEMBRES_COMMUNICATION(Personnel, TexteInterlocuteur, TexteCommentaire)                            \
    uint32_t Ident;                                                                                           \
    uint32_t IdentEleve;                                                                                      \
    TDateTime Date;                                                                                           \
    uint32_t IdentMedia;                                                                                      \
    uint32_t Personnel;                                                                                       \
    uint32_t IdentLettreEnvoyee;                                                                              \
    uint32_t IdentSMSType;                                                                                    \
    TexteInterlocuteur Interlocuteur;                                                                         \
    TexteCommentaire Commentaire;                                                                             \
    bool PublicationWeb;

struct TypeNetCommunication {
    TLX_MEMBRES_COMMUNICATION(IdentPersonnel, String, String)
};
TLX_RECORD(TypeNetCommunication, Ident, IdentEleve, Date, IdentMedia, IdentPersonnel, IdentLettreEnvoyee,
           IdentSMSType, Interlocuteur, Commentaire, PublicationWeb)

struct TypeNetCommunicationVRTAvantBrivel {
    TLX_MEMBRES_COMMUNICATION(IdentPersonnel, TypeChaineCourte80, TypeChaineCourte50)
};
TLX_RECORD(TypeNetCommunicationVRTAvantBrivel, Ident, IdentEleve, Date, IdentMedia, IdentPersonnel,
           IdentLettreEnvoyee, IdentSMSType, Interlocuteur, Commentaire, PublicationWeb)

struct TypeNetCommunicationVRTAvant12_0_0 {
    TLX_MEMBRES_COMMUNICATION(IdentAgent, TypeChaineCourte80, TypeChaineCourte50)
};
TLX_RECORD(TypeNetCommunicationVRTAvant12_0_0, Ident, IdentEleve, Date, IdentMedia, IdentAgent, IdentLettreEnvoyee,
           IdentSMSType, Interlocuteur, Commentaire, PublicationWeb)
#undef TLX_MEMBRES_COMMUNICATION

using TNetCommunication_Base = TNetXiBrvType<TypeCommunication, TypeNetCommunication>;
class TNetCommunication : public TNetCommunication_Base {
    TLX_CLASS(TNetCommunication, TNetCommunication_Base)
public:
    using TNetCommunication_Base::TNetCommunication_Base;
    void StockeVersArticle(const TypeNetCommunication& AStocke, TypeCommunication& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCommunication& AArticle, TypeNetCommunication& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

using TNetCommunicationVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeCommunication, TypeNetCommunicationVRTAvantBrivel>;
class TNetCommunicationVRTAvantBrivel : public TNetCommunicationVRTAvantBrivel_Base {
    TLX_CLASS(TNetCommunicationVRTAvantBrivel, TNetCommunicationVRTAvantBrivel_Base)
public:
    using TNetCommunicationVRTAvantBrivel_Base::TNetCommunicationVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetCommunicationVRTAvantBrivel& AStocke, TypeCommunication& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

using TNetCommunicationVRTAvant12_0_0_Base =
    TNetXiBrvTypeAncien<TypeCommunication, TypeNetCommunicationVRTAvant12_0_0>;
class TNetCommunicationVRTAvant12_0_0 : public TNetCommunicationVRTAvant12_0_0_Base {
    TLX_CLASS(TNetCommunicationVRTAvant12_0_0, TNetCommunicationVRTAvant12_0_0_Base)
public:
    using TNetCommunicationVRTAvant12_0_0_Base::TNetCommunicationVRTAvant12_0_0_Base;
    void StockeVersArticle(const TypeNetCommunicationVRTAvant12_0_0& AStocke, TypeCommunication& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCommunication {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
