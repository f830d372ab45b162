#pragma once
// The backups and archives of the base in service, listed under the base itself with the counts
// of their identity cards, so that the administrator compares them and picks one to put in
// service in place of the base, under a name to save it as. The files come from the server's
// file-information service, which reads only those of the configured backup and archive
// folders; putting one in service goes through that service too.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"
#include "storage/GenreBaseDemandee.h"


#include <array>
#include <functional>
#include <vector>

struct IServiceInfosFichiersServeur;
class QLabel;
class QString;
class QWidget;
class TTlxStringList;
class TVqbsSkinButton;
class TVqbsSkinEdit;
class TVqSkinFormArrondie;

enum TypeAffichageRestauration : uint8_t { Memoire, Archive, Sauvegarde, AutreBase, DerniereBase };

// What the window offers: the list only, a copy opened in place of the base, or a copy
// consulted (after a question, since it leaves the base in service).
enum TypeModeRestaurationBase : uint8_t { MRB_Liste = 0, MRB_Ouvrir = 2, MRB_Consulter = 3 };
// The modes asked of the window, as flags: open, else consult, else the list only; the save-as
// name may be edited only when opening.
inline constexpr uint8_t cRestaurationNomModifiable = 2, cRestaurationOuvrir = 4, cRestaurationConsulter = 8;
// GBD_BaseArchive, GBD_BaseSauvegarde, and GBD_Nul for the other kinds.
TypeGenreBaseDemandee GenreBaseDemandeeDe(TypeAffichageRestauration AType);

struct TypeAffichageRestaurationBase {
    TypeAffichageRestauration TypeRestauration = Memoire;
    bool EstExceptionnel = false;
    TDateTime DateHeure;
    uint32_t NumeroOrdre = 0;
    String StrNomFichierComplet;
    String StrNomRepertoireSeul;
    String StrNomFichierSeul;
    String StrNomBaseOriginal;
    String StrCarteIdentite;
    String StrTypeRestauration;
    String StrDateHeure;
    std::array<String, 16> StrNombres; // the card's counts 1 to 16, "-" without a card
};

// A mask of files and the kind of the rows its files give.
struct TypeMasqueRestauration {
    String Masque;
    TypeAffichageRestauration Type = Sauvegarde;
    bool Exceptionnel = false; // made before the base was put in service
};

// The rows, the base in service first, then the others newest first.
class TAffichageRestaurationBase {
public:
    // A row from its card text (empty: none).
    void Ajouter(TypeAffichageRestauration AType, bool AExceptionnel, const String& ACarte, uint32_t ANumero,
                 TDateTime ADate, const String& ANomComplet);
    void Vider() { FLignes.clear(); }
    size_t Nombre() const { return FLignes.size(); }
    const TypeAffichageRestaurationBase& Ligne(size_t AIndex) const { return FLignes.at(AIndex); }

    // The base in service, then the files the service finds for the masks; a failure of the
    // service leaves the rows found so far.
    void Remplir(IServiceInfosFichiersServeur* AService, const String& ANomCompletBaseEnMemoire, const String& ACarteEnMemoire,
                 const std::vector<TypeMasqueRestauration>& AMasques);

private:
    void Trier();
    std::vector<TypeAffichageRestaurationBase> FLignes;
};

// The modal window. After OK: the chosen file, the name to save it as, and whether it is an
// archive or a backup.
class TFicheRestaurationBase {
public:
    TFicheRestaurationBase(IServiceInfosFichiersServeur* AService, const String& ANomCompletBaseEnMemoire,
                           const String& ACarteEnMemoire, const std::vector<TypeMasqueRestauration>& AMasques,
                           QWidget* AOwner = nullptr);
    ~TFicheRestaurationBase();

    // The mode from the flags (cRestauration...); by default a copy is opened, its name editable.
    void DefinirModes(uint8_t AModes);
    TypeModeRestaurationBase Mode() const { return FMode; }
    // Modal until "Ouvrir" or "Consulter" (true), or "Annuler" / "Fermer".
    bool Executer();
    // The row (from 0) chosen, as a click on it does: "Ouvrir" enabled, the name proposed.
    void Selectionner(size_t ARang);
    // "Ouvrir" or "Consulter": true when a backup or archive row is chosen, its save-as name is
    // free and, to consult it, the question is answered yes.
    bool Confirmer();
    // The hint of a cell of the list (list coordinates, the title row 0).
    QString HintCellule(int32_t ACol, int32_t ARow) const;
    // The deletion of the row chosen, a copy made before the base was put in service only, after
    // the question; the rows read again. True when the file was deleted.
    bool SupprimerSelection();
    // The yes/no question (true: yes); by default the simple-message service.
    std::function<bool(const QString&)> Questionner;
    // The refusal of the save-as name last checked; empty when accepted.
    QString RefusNom() const;

    const TAffichageRestaurationBase& Table() const { return FTable; }
    TVqSkinFormArrondie* Fiche() const { return FFiche; }
    TVqbsSkinEdit* EditNomFichierRenomme() const { return FEditNom; }
    // What the administrator types in "Enregistrer sous :".
    void TaperNomEnregistrerSous(const QString& ANom);
    // Leaving "Enregistrer sous :": the name typed checked.
    void QuitterNom();
    const String& FichierChoisi() const { return FFichierChoisi; }
    const String& NomEnregistrerSous() const { return FNomEnregistrerSous; }
    // The kind of base the choice asks for: a backup's or an archive's, else none.
    TypeGenreBaseDemandee GenreBaseDemandee() const { return FGenreDemande; }

private:
    void DeclarerColonnes();
    // The name reduced to a file name with ".tlx"; refused (with its hint) when that file
    // exists beside the base in service.
    bool VerifierNom(String& ANom);
    void AccepterNom(const String& ANom);
    String NomPropose(const TypeAffichageRestaurationBase& ALigne) const;

    IServiceInfosFichiersServeur* FService;
    String FNomCompletBase, FCarte;
    std::vector<TypeMasqueRestauration> FMasques;
    TAffichageRestaurationBase FTable;
    String FNomBase;
    TVqSkinFormArrondie* FFiche;
    TTlxStringList* FListe;
    QLabel* FLabelNom;
    TVqbsSkinEdit* FEditNom;
    TVqbsSkinButton* FBtnOuvrir;
    TVqbsSkinButton* FBtnFermer;
    TypeModeRestaurationBase FMode = MRB_Ouvrir;
    bool FNomModifiable = true;
    TypeGenreBaseDemandee FGenreDemande = GBD_Nul;
    int FRangChoisi = -1;
    String FFichierChoisi;
    String FNomEnregistrerSous;
    int FResultat = 0;
};

// How the window is opened and what follows the choice.
struct TOuvertureRestauration {
    uint8_t Modes = cRestaurationOuvrir | cRestaurationNomModifiable;
    // Opens the copy chosen as the kind of base asked for (true: done). Unset: a copy to open is
    // put in service by the server in place of the base, and nothing consults one.
    std::function<bool(const String& AFichier, TypeGenreBaseDemandee AGenre, const String& ANomEnregistrerSous)> OuvrirBase;
    // Told (with 1) once a base was opened: the window that hosts the caller.
    std::function<void(int32_t)> NotifierHote;
    // The main window, whose secondary windows close once a base was opened.
    QWidget* FenetrePrincipale = nullptr;
};

// Chooses a backup or archive in the window and has it opened (after the console's
// authentication): by default the server puts it in service in place of the base. True when
// it was opened.
bool OuvrirSauvegardeOuArchive(IServiceInfosFichiersServeur* AService, const String& ANomCompletBaseEnMemoire,
                               const String& ACarteEnMemoire, const std::vector<TypeMasqueRestauration>& AMasques,
                               const TOuvertureRestauration& AOuverture);
inline bool OuvrirSauvegardeOuArchive(IServiceInfosFichiersServeur* AService, const String& ANomCompletBaseEnMemoire,
                                      const String& ACarteEnMemoire, const std::vector<TypeMasqueRestauration>& AMasques) {
    return OuvrirSauvegardeOuArchive(AService, ANomCompletBaseEnMemoire, ACarteEnMemoire, AMasques, {});
}
