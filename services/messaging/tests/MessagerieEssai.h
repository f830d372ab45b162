#pragma once
// What the SMS, signature and publication tests share: the school-life base with the SMS log,
// SMS template, signature, publication, web-settings and web-statistics services, and the rows
// the cases build on written straight to the tables.

#include "queries/schema/BaseXiBrv.h"
#include "services/letters/ServiceCommunication.h"
#include "services/messaging/ServiceSMSEnvoye.h"
#include "services/messaging/ServiceSMSType.h"
#include "services/messaging/ServiceSignature.h"
#include "services/messaging/ServicesPublication.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/messaging/TableBrv_Signature.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/web/TableBrv_PublicationSurInternet.h"

struct TBaseMessagerieEssai : TBaseVieScolaireEssai {
    TBaseMessagerieEssai() {
        TServiceInvocable::Creer<TServiceSMSEnvoye>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSMSType>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSignature>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePublication>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePublicationSurInternet>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceStatsPageInternet>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceStatsUtilisateurInternet>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCommunication>(Liste.get(), Base());
    }
    uint32_t NouveauSMSType(const String& ALibelle, TypeGenreIndividuMessage AGenre = GIM_Responsable) {
        uint32_t n = 0;
        Service<IServiceSMSType>()->Creer(OCSMST_Utilisateur, AGenre, CM_Absence, ALibelle,
                                          u"Votre enfant «Nom»", TypeProduitsMessage{PVQ_TLX, PVQ_BRIVEL},
                                          TypeOptionsVisibiliteMessage{}, n);
        return n;
    }
    uint32_t NouveauSMS(const String& APNSMID, uint32_t AEleve, uint32_t ASMSType,
                        const String& ATel = u"0611223344") {
        uint32_t n = 0;
        Service<IServiceSMSEnvoye>()->Creer(APNSMID, Now(), GIM_Eleve, u"Durand", u"4B", AEleve,
                                            GIM_Responsable, u"M. Durand", ATel, 0, u"Absence", ASMSType,
                                            u"texte", PVQ_TLX, n);
        return n;
    }
    TypeSMSEnvoyeCP SMS(uint32_t ANumero) const {
        return Ligne<TypeSMSEnvoyeCP>(Base()->XiSMSEnvoye(), ANumero);
    }
    TypeSMSTypeCP SMSType(uint32_t ANumero) const {
        return Ligne<TypeSMSTypeCP>(Base()->XiSMSType(), ANumero);
    }
    template <class T, class X>
    static T Ligne(X* ATable, uint32_t ANumero) {
        T t;
        ATable->LireArticle(ANumero, t);
        return t;
    }
};
