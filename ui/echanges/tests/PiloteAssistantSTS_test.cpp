// The driver of the export wizard (PiloteAssistantSTSEssai.h).

#include "foundation/rtl/Format.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqSkinMemo.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/FicSTSWEBAssistantExport.h"
#include "ui/echanges/FicSaisieEtablissement.h"
#include "ui/echanges/PatienceImport.h"
#include "ui/echanges/tests/FenetresEssai.h"
#include "ui/echanges/tests/PiloteAssistantSTSEssai.h"

#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

std::string Texte(const QString& A) {
    return A.toStdString();
}

TPageAssistantVue VuePage(TFicheSTSWEBAssistantExport* AFiche) {
    TPageAssistantVue v;
    QWidget* page = AFiche->PageCourante();
    if (!page) return v;
    v.Page = Texte(page->objectName());
    v.Niveau = AFiche->NiveauCourant();
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->isVisibleTo(page) && !l->text().isEmpty()) v.Textes.push_back(Texte(l->text()));
    if (AFiche->BtnFermer()->isVisible()) v.Fermer = Texte(AFiche->BtnFermer()->text());
    if (AFiche->BtnSuivant()->isVisible()) {
        v.Suivant = Texte(AFiche->BtnSuivant()->text());
        v.SuivantActif = AFiche->BtnSuivant()->isEnabled();
    }
    return v;
}

TResultatAssistantSTS Piloter(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const std::string& ADossierBase,
                              const std::set<std::string>& APassantes, const std::string& ADossierCaptures,
                              bool AEnvoi, const std::string& AUrl) {
    TModeFenetresEssai mode;
    TUtilisateurEssai utilisateur;
    TResultatAssistantSTS r;
    utilisateur.Quand(QStringLiteral("FicheSTSWEBAssistantExport"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheSTSWEBAssistantExport*>(AFiche);
        for (QLabel* l : fiche->LabelsEtapes()) r.Etapes.push_back(Texte(l->text()));
        for (int tour = 0; tour < 20 && fiche->isVisible(); ++tour) {
            if (QWidget* page = fiche->PageCourante())
                for (QWidget* w : page->findChildren<QWidget*>())
                    if (APassantes.count(Texte(w->objectName())) && w->isVisibleTo(page)) Cliquer(w);
            const TPageAssistantVue vue = VuePage(fiche);
            r.Pages.push_back(vue);
            if (!ADossierCaptures.empty())
                fiche->grab().save(QString::fromStdString(ADossierCaptures + "/" + vue.Page + ".png"));
            if (vue.Page == "PA_ControleServices" && fiche->TableServices()) {
                const auto* table = fiche->TableServices();
                for (int32_t i = 0; i < table->NombreLignesVisibles(); ++i) {
                    const auto* l = table->LigneDeRang(i);
                    r.Services.push_back(
                        ToUtf8(l->NomProf + u"|" + l->NomStructure + u"|" + l->NomMatiere + u"|" +
                               FloatToStr(double(l->Duree) * 24) + u"|" +
                               echange_national::TAffTlxServicesSTS::CellulePonderation(*l)));
                }
                r.LignesListe = fiche->ListeServices()->NombreLignes();
                for (int i = 0; i < fiche->CbbProfs()->count(); ++i)
                    r.Professeurs.push_back(Texte(fiche->CbbProfs()->itemText(i)));
                for (int i = 1; i < fiche->CbbClasses()->count(); ++i) {
                    fiche->CbbClasses()->setCurrentIndex(i);
                    r.ParClasse.emplace_back(Texte(fiche->CbbClasses()->itemText(i)),
                                             fiche->ListeServices()->NombreLignes());
                }
                fiche->CbbClasses()->setCurrentIndex(0);
            }
            if (vue.Page == "PA_CtrlGroupe" && APassantes.count("PA_CorrectionGroupe")) {
                Cliquer(fiche->BtnCtrlGroupeShow());
                continue;
            }
            if (vue.Page == "PA_CorrectionGroupe")
                for (const auto& l : fiche->CellulesCorrectionGroupe())
                    r.CorrectionGroupes.push_back(
                        ToUtf8(l.Nom + u"|" + l.Effectif + u"|" + l.NomSTS + u"|" + l.EffectifSTS));
            if (vue.Page == "PA_EnvoieDonnees") r.DetailsEnvoi = Texte(fiche->MemoEtapesSynchro()->toPlainText());
            if (vue.Page == "PA_ChoixFichier") r.Chemin = Texte(fiche->EditChoixFichierFilePath()->text());
            if (APassantes.count(vue.Page) && vue.SuivantActif) {
                Cliquer(fiche->BtnSuivant());
            } else {
                if (fiche->BtnFermer()->isVisible())
                    Cliquer(fiche->BtnFermer());
                else
                    QTest::keyClick(fiche, Qt::Key_Escape);
                break;
            }
        }
    });
    TDialoguesSTSFenetres dialogues;
    dialogues.Patience().OnActualise = [&](TFichePatience* AFiche) {
        if (AFiche->isVisible()) r.TextesPatience.insert(AFiche->Texte().toStdString());
    };
    r.Adresse = ToUtf8(AssistantExportSTS(dialogues, ABase, AEtablissementBase, AEnvoi,
                                          FromUtf8(ADossierBase), FromUtf8(AUrl)));
    r.Vues = utilisateur.Vues;
    return r;
}

} // namespace

TResultatAssistantSTS PiloterAssistantExportSTS(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                                const std::string& ADossierBase,
                                                const std::set<std::string>& APassantes,
                                                const std::string& ADossierCaptures) {
    return Piloter(ABase, AEtablissementBase, ADossierBase, APassantes, ADossierCaptures, false, {});
}

TResultatAssistantSTS PiloterAssistantEnvoiSTS(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                               const std::string& AUrl,
                                               const std::set<std::string>& APassantes) {
    return Piloter(ABase, AEtablissementBase, {}, APassantes, {}, true, AUrl);
}
