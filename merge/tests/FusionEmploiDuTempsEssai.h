#pragma once
// A timetable run with every timetable merger (AjouterFusionsTablesTlx), and stand-ins for the
// tables a teacher, a class or a group refers to that no timetable merger carries (statuses,
// rights profiles, logins, the base's establishments, mark-sheet templates, contracts): each
// met on its key, as its own merger would, wherever the run has no merger of its own for it.

#include "merge/CustomFusionBasesTlx.h"
#include "merge/FusionsTablesTlx.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Contrat.h"

#include <string>

class TFusionEmploiDuTempsEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {
        AjouterFusionsTablesTlx(*this);
        Appui<TypeStatut, TXiStatut>([](TXiStatut* t) { return t->IndexLibelle; });
        Appui<TypeAutorisationProfesseur, TXiAutorisationProfesseur>(
            [](TXiAutorisationProfesseur* t) { return t->IndexLibelle; });
        Appui<TypeAuthentifiant, TXiAuthentifiant>([](TXiAuthentifiant* t) { return t->IndexLogin; });
        Appui<TypeEtablissementBase, TXiEtablissementBase>([](TXiEtablissementBase* t) { return t->IndexRang; });
        Appui<TypeMaquetteReleve, TXiMaquetteReleve>([](TXiMaquetteReleve* t) { return t->IndexLibelle; });
        Appui<TypeContrat, TXiContrat>([](TXiContrat* t) { return t->IndexCode; });
    }

    // One merge of ASource into ADestination in MF_Fusion, in one transaction of the
    // destination: the run's errors, one a line.
    static std::string Executer(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination) {
        TOutilDuree::Installer();
        auto fusion = TFusionBases::Creer<TFusionEmploiDuTempsEssai>(ASource.Couple.Net.get(),
                                                                    ADestination.Couple.Net.get());
        TypeParametreTlxFusion record;
        record.Initialiser();
        TNetParametresFusion parametres(MF_Fusion, &record);
        ComPtr<IErreur> resultat;
        ComPtr<ITransactionBase> transaction;
        ADestination.Base()->DebuterTransaction(false, transaction);
        fusion->Fusionner(&parametres, resultat);
        transaction->Valider();
        return TexteFusionEssai(resultat);
    }

private:
    template <class T, class X>
    void Appui(std::function<TIndexComparaison_*(X*)> AIndex) {
        if (!FusionTable(ClassOf<X>())) AjouterFusionTable(new TFusionAppuiEssai<T, X>(std::move(AIndex)));
    }
};
