#pragma once
// A timetable run of the driver (TFusionBasesTlx: every merger, the checks and the placing
// again of the merged courses), and stand-ins for the
// tables a teacher, a class or a group refers to that no timetable merger carries (statuses,
// rights profiles, logins, the base's establishments, mark-sheet templates, contracts): each
// met on its key, as its own merger would, wherever the run has no merger of its own for it.

#include "merge/FusionBasesTlx.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Contrat.h"

#include <string>

class TFusionEmploiDuTempsEssai : public TFusionBasesTlx {
public:
    using TFusionBasesTlx::TFusionBasesTlx;
    void InitialiserFusionsTables() override {
        TFusionBasesTlx::InitialiserFusionsTables();
        Appui<TypeStatut, TXiStatut>([](TXiStatut* t) { return t->IndexLibelle; });
        Appui<TypeAutorisationProfesseur, TXiAutorisationProfesseur>(
            [](TXiAutorisationProfesseur* t) { return t->IndexLibelle; });
        Appui<TypeAuthentifiant, TXiAuthentifiant>([](TXiAuthentifiant* t) { return t->IndexLogin; });
        Appui<TypeEtablissementBase, TXiEtablissementBase>([](TXiEtablissementBase* t) { return t->IndexRang; });
        Appui<TypeMaquetteReleve, TXiMaquetteReleve>([](TXiMaquetteReleve* t) { return t->IndexLibelle; });
        Appui<TypeContrat, TXiContrat>([](TXiContrat* t) { return t->IndexCode; });
    }

    // One run of ASource into ADestination, a merge or a conversion (of the duration ratio 1,
    // from the grid's first sequence), in one transaction of the destination: the run's errors,
    // one a line.
    static std::string Executer(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination,
                                TypeModeFusion AMode = MF_Fusion) {
        TOutilDuree::Installer();
        // The destination in service, with the lock counters the server gives every base: the
        // placing again runs on it as the engine's base.
        TBaseEnServiceEssai enService(ADestination.Base(), 3);
        CompteursVerrouillagesEssai(ADestination.Base());
        auto fusion = TFusionBases::Creer<TFusionEmploiDuTempsEssai>(ASource.Couple.Net.get(),
                                                                    ADestination.Couple.Net.get());
        TypeParametreTlxFusion record;
        record.Initialiser();
        fusion->SetRapportConversionDuree(1.0);
        TNetParametresFusion parametres(AMode, &record);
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
