#pragma once
// The verifier of the answers to the web polls: an answer whose item or pupil is gone is deleted.

#include "verification/tables/VerificateurTableBrv.h"

class TVerificateurInternetReponseQuest_Base : public TVerificateurTableBrv {
    TLX_CLASS(TVerificateurInternetReponseQuest_Base, TVerificateurTableBrv)
public:
    using TVerificateurTableBrv::TVerificateurTableBrv;

protected:
    void AjouterVerificateurs() override;
};

class TVerificateurInternetReponseQuest : public TVerificateurInternetReponseQuest_Base {
    TLX_CLASS(TVerificateurInternetReponseQuest, TVerificateurInternetReponseQuest_Base)
public:
    using TVerificateurInternetReponseQuest_Base::TVerificateurInternetReponseQuest_Base;
};
