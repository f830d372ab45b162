#pragma once
// The backups and archives of the base in service, listed under the base itself with the counts
// of their identity cards, so that the administrator compares them and picks one to put in
// service in place of the base, under a name to save it as. The files come from the server's
// file-information service, which reads only those of the configured backup and archive
// folders; putting one in service goes through that service too.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

struct IServiceInfosFichiersServeur;
class QLabel;
class QWidget;
class TTlxStringList;
class TVqbsSkinButton;
class TVqbsSkinEdit;
class TVqSkinFormArrondie;

enum TypeAffichageRestauration : uint8_t { Memoire, Archive, Sauvegarde, AutreBase, DerniereBase };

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

    // Modal until "Ouvrir" (true) or "Annuler".
    bool Executer();
    // The row (from 0) chosen, as a click on it does: "Ouvrir" enabled, the name proposed.
    void Selectionner(size_t ARang);
    // "Ouvrir": true when a backup or archive row is chosen and its save-as name is free.
    bool Confirmer();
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
    const String& FichierChoisi() const { return FFichierChoisi; }
    const String& NomEnregistrerSous() const { return FNomEnregistrerSous; }

private:
    void DeclarerColonnes();
    // The name reduced to a file name with ".tlx"; refused (with its hint) when that file
    // exists beside the base in service.
    bool VerifierNom(String& ANom);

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
    int FRangChoisi = -1;
    String FFichierChoisi;
    String FNomEnregistrerSous;
    int FResultat = 0;
};

// Chooses a backup or archive in the window and has the server put it in service in place of
// the base (after the console's authentication); true when the server was asked.
bool OuvrirSauvegardeOuArchive(IServiceInfosFichiersServeur* AService, const String& ANomCompletBaseEnMemoire,
                               const String& ACarteEnMemoire, const std::vector<TypeMasqueRestauration>& AMasques);
