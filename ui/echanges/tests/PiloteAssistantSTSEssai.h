#pragma once
// The export wizard run in window mode as a user walks it: on each page it stops on, what the page
// shows is kept; "Suivant" is clicked on the pages named, the wizard is closed on any other (and
// on the last). Defined in PiloteAssistantSTS_test.cpp; this header names neither the windows nor
// the server.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class TBaseXiBrv;

struct TPageAssistantVue {
    std::string Page;
    int Niveau = 0;
    std::vector<std::string> Textes; // the page's labels shown, in order
    std::string Fermer, Suivant;     // the buttons' captions when shown, else empty
    bool SuivantActif = false;       // "Suivant" shown and enabled
    friend bool operator==(const TPageAssistantVue&, const TPageAssistantVue&) = default;
};

struct TResultatAssistantSTS {
    std::vector<TPageAssistantVue> Pages;
    std::vector<std::string> Etapes; // the step list's labels
    std::vector<std::string> Vues;   // the windows and boxes that opened
    std::string Adresse;             // where the administration window goes next
    // The services list's rows as drawn from the table ("teacher|structure|subject|hours|weight"),
    // its number of lines, and the lines left by each class of the class filter.
    std::vector<std::string> Services;
    int32_t LignesListe = 0;
    std::vector<std::pair<std::string, int32_t>> ParClasse;
    std::vector<std::string> Professeurs; // the teacher filter's items
    std::string Chemin;                   // the file proposed
    // The group correction list's rows ("name|count|name sent|count sent").
    std::vector<std::string> CorrectionGroupes;
    // The sending page's details of the synchronisation's steps.
    std::string DetailsEnvoi;
    // The wait screen's texts while it showed.
    std::set<std::string> TextesPatience;
};

// APassantes: the pages on which "Suivant" is clicked; with "PA_CorrectionGroupe" among them, the
// group check's page opens the correction list ("Afficher les groupes modifiés."). A control of a page
// named among them (a radio button) is clicked before the page is read. ADossierCaptures: when
// given, each page stopped on is saved there as "<page>.png".
TResultatAssistantSTS PiloterAssistantExportSTS(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                                const std::string& ADossierBase,
                                                const std::set<std::string>& APassantes,
                                                const std::string& ADossierCaptures = {});
// The sending mode, to the academy server at AUrl.
TResultatAssistantSTS PiloterAssistantEnvoiSTS(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                               const std::string& AUrl,
                                               const std::set<std::string>& APassantes);
