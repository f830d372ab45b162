#pragma once
// Older bases holding the tables that are converted as they are read (establishments, teachers'
// and agents' details, guardians of pupils, council participants, agents, class and group
// memberships): one base per product
// and layout, for the fuzz seeds. Their rows name people and tables these bases do not hold:
// what matters is the layouts.

#include "storedtables/tables/NetTableBrv_LecturesTlxAnciennes.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"
#include "storedtables/tables/NetTableBrv_ParticipantsConseilAnciens.h"
#include "storedtables/tables/NetTableBrv_RelationsElevesVrtAnciennes.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"

#include <vector>

namespace anciennes_essai {

inline std::vector<TypeBaseAncienne> BasesLecturesAnciennes() {
    using stockees_essai::Section;
    using stockes_essai::OctetsEnregistrement;
    TypeNetEtablissementTLXAvantBrivel etablissement{};
    etablissement.Ident = 1;
    etablissement.Nom = u"Lycée Brizeux";
    etablissement.NumeroRNE = u"0290001A";
    etablissement.Ville = u"Quimper";
    TypeNetEtablissementVSTLXAvant1600 vs{};
    vs.Ident = 1;
    vs.Nom = u"Collège";
    TypeNetInfosProfesseurTLXAvant1600 infos{};
    infos.Ident = 1;
    infos.IdentProfesseur = 1;
    infos.NomJeuneFille = u"Roux";
    infos.Adresse1 = u"1 rue";
    TypeNetAutreParticipantConseilTLXAvant16 autre{};
    autre.Ident = 1;
    autre.Nom = u"Roux";
    autre.Fonction = u"Parent";
    autre.AvecSMS = true;
    TypeNetPresidentConseilTLXAvant1600 president{};
    president.Ident = 1;
    president.Nom = u"Durand";
    const bool canaris15 = TNetXiCommunProduits::AvecCanaris(PVQ_TLX, {15});
    TypeBaseAncienne t15{"lectures-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 0, 0}, {}, {}};
    t15.Sections = {
        {"ETABLISSEMENTTLXAVANTBRIVEL", "TNetEtablissementTLXAvantBrivel",
         Section({OctetsEnregistrement(etablissement)}, canaris15, -1, 1)},
        {"ETABLISSEMENTVSTLXAVANTBRIVEL", "TNetEtablissementVSTLXAvant1600",
         Section({OctetsEnregistrement(vs)}, canaris15, -1, 1)},
        {"INFOSPROFESSEUR", "TNetInfosProfesseurTLXAvant1600", Section({OctetsEnregistrement(infos)}, canaris15, -1, 1)},
        {"RESPONSABLESELEVE", "TNetResponsablesEleveTLXAvant1600",
         Section({OctetsEnregistrement(TypeNetResponsablesEleveTLXAvant1600{1, 0, 1, 0, true, 2, 0, false, 1, true})},
                 false, -1, 1)},
        {"AUTREPARTICIPANTCONSEIL", "TNetAutreParticipantConseilTLXAvant1600",
         Section({OctetsEnregistrement(autre)}, canaris15, -1, 1)},
        {"PRESIDENTCONSEILTLXAVANTBRIVEL", "TNetPresidentConseilTLXAvant1600",
         Section({OctetsEnregistrement(president)}, canaris15, -1, 1)},
    };
    const TypeNetParticipantConseilTLXAvantBrivel participant{1, 0, u"Roux", u"Luc", u"Maire", 0};
    const bool canaris19 = TNetXiCommunProduits::AvecCanaris(PVQ_TLX, {19});
    TypeBaseAncienne t19{"lectures-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 0, 0, 0}, {}, {}};
    t19.Sections = {
        {"RESPONSABLESELEVE", "TNetResponsablesEleveTLXAvantBrivel",
         Section({OctetsEnregistrement(
                     TypeNetResponsablesEleveTLXAvantBrivel{1, 0, 1, 0, true, 2, 0, false, 1, true, false, true})},
                 true, -1, 1)},
        {"AUTREPARTICIPANTCONSEIL", "TNetAutreParticipantConseilTLXAvantBrivel",
         Section({OctetsEnregistrement(participant)}, canaris19, -1, 1)},
        {"PRESIDENTCONSEILTLXAVANTBRIVEL", "TNetPresidentConseilTLXAvantBRIVEL",
         Section({OctetsEnregistrement(participant)}, canaris19, -1, 1)},
    };
    TypeNetInfosProfesseurAvant12_0_0 infosVrt{};
    infosVrt.Ident = 1;
    infosVrt.Ville = u"Brest";
    infosVrt.EMail0.EMail = u"prof@ecole.fr";
    infosVrt.EMail0.ExpediteursAutorises = 3;
    TypeNetInfosAgentAvant12_0_0 infosAgent{};
    infosAgent.Ident = 1;
    infosAgent.Ville = u"Lyon";
    infosAgent.Email = u"agent@ecole.fr";
    TypeNetAgentVRTAvant12_0_0 agent{};
    agent.Ident = 1;
    agent.Nom = u"CPE";
    agent.IdentInfosAgent = 1;
    TypeBaseAncienne v11{"lectures-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    const bool canaris = TNetXiCommunProduits::AvecCanaris(PVQ_VARENTA, {11});
    v11.Sections = {
        {"INFOSPROFESSEUR", "TNetInfosProfesseurVRTAvant12_0_0",
         Section({OctetsEnregistrement(infosVrt)}, canaris, -1, 1)},
        {"INFOSAGENT", "TNetInfosAgentVRTAvant12_0_0", Section({OctetsEnregistrement(infosAgent)}, canaris, -1, 1)},
        {"AGENT", "TNetAgentVRTAvant12_0_0", Section({OctetsEnregistrement(agent)}, canaris, -1, 1)},
        {"RELATIONCLASSEELEVEVRTAVANTBRIVEL", "TNetRelationClasseEleveVRTAvant12_0_0",
         Section({OctetsEnregistrement(TypeNetRelationClasseEleveVRTAvant12_0_0{1, 1, 1, 45000, 45100})}, canaris, -1,
                 1)},
    };
    TypeBaseAncienne v19{"lectures-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    const bool canarisV19 = TNetXiCommunProduits::AvecCanaris(PVQ_VARENTA, {19});
    v19.Sections = {
        {"RELATIONCLASSEELEVEVRTAVANTBRIVEL", "TNetRelationClasseEleveVRTAvantBrivel",
         Section({OctetsEnregistrement(TypeNetRelationClasseEleveVRTAvantBrivel{1, 1, 1, 45000, 45100})}, canarisV19,
                 -1, 1)},
        {"RELATIONGROUPEELEVEVRTAVANTBRIVEL", "TNetRelationGroupeEleveVRTAvantBrivel",
         Section({OctetsEnregistrement(TypeNetRelationGroupeEleveVRTAvantBrivel{1, 1, 1, 45000, 45100})}, canarisV19,
                 -1, 1)},
    };
    return {t15, t19, v11, v19};
}

} // namespace anciennes_essai
