#pragma once
// The management of the addresses that may connect: the privileged ranges, the ranges
// forbidden or authorised (as the addresses are managed by interdiction or by authorisation),
// the security level of the other addresses, and the filtering of the relay's addresses. The
// frame edits the server's security settings text: read from the settings holder when it is
// made, the whole new text handed to it after every change (after the console's
// authentication; refused, the holder's text comes back). Nothing can be changed while the
// server is in service.

#include "transport/TexteParametresSecurite.h"

#include <QWidget>

#include <functional>

class QLabel;
class QSlider;
class TTlxStringList;
class TVqSkinCheckBox;
class TVqSkinRadioButton;
struct IAdminParametresSecuriteClientServeur;
struct IServeur;

namespace param_secu_gestion {
// The level's title and its three lines ("- " first), for levels 1 to 4 (the nearest end outside).
void TextesNiveau(int32_t ANiveau, QString& ATitre, QString (&ALignes)[3]);
} // namespace param_secu_gestion

class TFrameParamSecuGestion : public QWidget {
public:
    // AServeur may be null: never in service.
    TFrameParamSecuGestion(IAdminParametresSecuriteClientServeur* AParametres, IServeur* AServeur,
                           QWidget* AParent = nullptr);

    // The groups enabled only while the server is out of service.
    void Actualiser();

    // The list of a kind: ParametreSecuriteClientServeur_AdressePrivilegiee, _AdresseInderdite or
    // _AdresseControlee (the controlled list, whichever it shows), _AdresseRelais.
    TTlxStringList* Liste(TypeParametreSecuriteClientServeur AGenre) const;
    // The kind the controlled list shows: forbidden when managing by interdiction, else authorised.
    TypeParametreSecuriteClientServeur GenreControle() const;
    // The ranges a list shows, in the table's order.
    std::vector<TypeEnregistrementParametreSecuriteClientServeur> Plages(TypeParametreSecuriteClientServeur AGenre) const;
    // A cell of a list's creation line validated: "De" (column 0) keeps the first address, "A"
    // (column 1) makes the range of the list's kind; an address that does not parse is told
    // ("Adresse invalide") and the first address forgotten. True when the text was accepted.
    bool ValiderSaisie(TypeParametreSecuriteClientServeur AGenre, int ACol, const QString& ATexte);
    QString PremiereAdresseEnAttente() const { return FEnAttente; }
    // The range of a list's row (from 0) removed.
    void Supprimer(TypeParametreSecuriteClientServeur AGenre, size_t ARang);

    QSlider* Niveau() const { return FNiveau; }
    TVqSkinRadioButton* RadioInterdiction() const { return FRadioInterdiction; }
    TVqSkinRadioButton* RadioAutorisation() const { return FRadioAutorisation; }
    TVqSkinCheckBox* CaseFiltrage() const { return FCaseFiltrage; }
    TVqSkinCheckBox* CaseRelaisInterdireClient() const { return FCaseRelais; }
    QLabel* TitreNiveau() const { return FTitreNiveau; }
    // The text the controls and the ranges make.
    String Texte() const;

    // The messages; by default the simple-message service.
    std::function<void(const QString&)> Avertir;

private:
    TTlxStringList* CreerListe(QWidget* AParent, TypeParametreSecuriteClientServeur AGenre);
    void Lire(const String& ATexte);
    void MontrerNiveau();
    void MettreAJourFiltrage();
    void Reconstruire();
    void Notifier();

    IAdminParametresSecuriteClientServeur* FParametres;
    IServeur* FServeur;
    TParametresSecuriteTexte FTexte;
    QString FEnAttente;
    // The list whose creation line holds it.
    TTlxStringList* FListeEnAttente = nullptr;
    bool FNotifier = false;
    TTlxStringList* FListePrivilegiees = nullptr;
    TTlxStringList* FListeControlees = nullptr;
    TTlxStringList* FListeRelais = nullptr;
    QWidget* FGroupes[4] = {};
    QSlider* FNiveau = nullptr;
    QLabel* FLabelsNiveau[4] = {};
    QLabel* FTitreNiveau = nullptr;
    QLabel* FLignesNiveau[3] = {};
    TVqSkinRadioButton* FRadioInterdiction = nullptr;
    TVqSkinRadioButton* FRadioAutorisation = nullptr;
    TVqSkinCheckBox* FCaseFiltrage = nullptr;
    TVqSkinCheckBox* FCaseRelais = nullptr;
    TVqSkinCheckBox* FCaseTlxNet = nullptr; // never shown; its interdiction kept
};
