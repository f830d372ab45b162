#pragma once
// The timetable base's flavour of the national record classes: each transfers itself into the
// base (its mirror of the national data, its reference lists, its geography) when the import
// base walks its table, and changes nothing else of its class. A record that transferred keeps
// the number of the base article it became (NumeroArticleTableXi), which the records that follow
// read through their references. A record fails with the class's transfer error (a journaled
// warning); the records of a pupil set aside do nothing and report nothing.
//
// In codification mode the pupils' and guardians' classes ending in "Synchro" refresh national
// identifiers only, and the countries and towns take the national codes.

#include "exchange/nationalxml/ArticlesDbSconetBEE.h"

#define TLX_ARTICLE_SCONET_TLX_(Nom, Base)                                                                   \
    class Nom : public Base {                                                                                \
        TLX_CLASS(Nom, Base)                                                                                 \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
        void Transferer(ComPtr<IErreurStatut>& AErreur) override;                                            \
    };
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEECommunUAJTlx, TArticleDbSconetBEECommunUAJ)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencMatiereTlx, TArticleDbSconetBEENomencMatiere)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencSituationEmploiTlx, TArticleDbSconetBEENomencSituationEmploi)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencProfessionTlx, TArticleDbSconetBEENomencProfession)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencProvenanceTlx, TArticleDbSconetBEENomencProvenance)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencStatutEleveTlx, TArticleDbSconetBEENomencStatutEleve)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencMotifSortieTlx, TArticleDbSconetBEENomencMotifSortie)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencPCSSituationTlx, TArticleDbSconetBEENomencPCSSituation)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencLienParenteTlx, TArticleDbSconetBEENomencLienParente)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencContratTlx, TArticleDbSconetBEENomencContrat)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencMEFTlx, TArticleDbSconetBEENomencMEF)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEENomencProgrammeTlx, TArticleDbSconetBEENomencProgramme)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEStructDivisionTlx, TArticleDbSconetBEEStructDivision)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEStructMEFAppartenanceTlx, TArticleDbSconetBEEStructMEFAppartenace)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEStructGroupeTlx, TArticleDbSconetBEEStructGroupe)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEStructDivisionsAppartenanceTlx, TArticleDbSconetBEEStructDivisionsAppartenance)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEESynchroGeoPaysNationalite, TArticleDbSconetBEEGeoPaysNationalite)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEGeoDepartementTlx, TArticleDbSconetBEEGeoDepartement)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEESynchroGeoCommune, TArticleDbSconetBEEGeoCommune)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEEleveEleveTlx, TArticleDbSconetBEEEleveEleve)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEEleveEleveTlxSynchro, TArticleDbSconetBEEEleveEleveTlx)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEEleveStructuresTlx, TArticleDbSconetBEEEleveStructures)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEEleveOptionEleveTlx, TArticleDbSconetBEEEleveOptionEleve)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEEleveScolariteAnDernierTlx, TArticleDbSconetBEEEleveScolariteAnDernier)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEERespResponsableEleveTlx, TArticleDbSconetBEERespResponsableEleve)
TLX_ARTICLE_SCONET_TLX_(TArticleDbSconetBEEPersonneTlxSynchro, TArticleDbSconetBEERespPersonne)
#undef TLX_ARTICLE_SCONET_TLX_
