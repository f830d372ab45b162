#pragma once
// The administration window's "A propos" box, about the product: the product's name and
// version, the project's notice, and a button that closes it; about the open base (modes 1 and
// 2) its file's name and stored version, in mode 1 its file's last write and size, the comment
// stored in the base (edited here, sent to the base when the box is validated) and the history
// of its operations besides. Application-modal while shown; Montrer and MontrerBase do not
// block the caller (the box frees itself once closed), MontrerBaseModale does.

#include "ui/formes/VqFormArrondie.h"

#include <array>
#include <cstdint>
#include <functional>

enum TypePaysDistribution : uint8_t;

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class TVqbsSkinButton;

// What the base face shows of the open base and how it reaches it.
struct TDonneesAProposBase {
    QString Fichier;
    // The base's stored version, already formatted.
    QString Version;
    QString Commentaire;
    // Builds the history in the panel given (none when empty or when it answers null).
    std::function<QWidget*(QWidget* APanel)> Historique;
    // Sends the comment to the base; what it raises is ignored.
    std::function<void(const QString& ACommentaire)> ModifierCommentaire;
    // Tells the open base its comment changed.
    std::function<void()> NotifierModification;
};

// Whom to contact about the program, by its distribution country: the maker, its office in the
// country or the distributor there. The product face shows it under its notice; empty fields are
// not shown.
struct TypeInfosVeltrane {
    QString Nom;
    QString Adresse1;
    QString Adresse2;
    QString SiteWEB;
    QString Telephone;
    QString Fax;
    QString FaxCode;
    // The support address of each product (TypeProduitVeltrane); only this product's, Varenta's
    // and Stelvar's are known.
    std::array<QString, 8> AdresseMailSAV;
};
// Cleared, then filled for the distribution country; a country without a contact leaves it
// empty.
void RemplirInfosVeltrane(TypeInfosVeltrane& AInfos);
// Where that country comes from: the window's wiring gives the program's; the maker's own
// country until then.
void DefinirPaysDistributionContact(std::function<TypePaysDistribution()> APays);
// Opens a link of the contact (the web site, "mailto:" and the support address) with the
// desktop's handler; tests give their own.
extern std::function<void(const QString& ALien)> OuvrirLienAPropos;

// Whether the save-as command shows the base face first; false at start, not stored.
extern bool AfficherAProposAvantEnregistrerSous;
// The comment shown when the box last opened on a base.
extern QString CommentaireInitial;
// Where the open base's data come from for the base face opened without its caller's data (the
// save-as command's); none by default: no box then.
void DefinirDonneesAProposBase(std::function<TDonneesAProposBase()> ASource);

class TAboutBox : public TVqSkinFormArrondie {
public:
    // AModeAPropos: 0 the product; 1 the base with its file's details; 2 the base without them.
    explicit TAboutBox(QWidget* AOwner = nullptr, int AModeAPropos = 0,
                       const TDonneesAProposBase& ABase = {});

    QLabel* Produit() const { return FProduit; }
    QLabel* Notice() const { return FNotice; }
    TVqbsSkinButton* BtnOk() const { return FBtnOk; }
    int ModeAPropos() const { return FModeAPropos; }
    // The base face's labels and the panel that receives the history (null in mode 0).
    QLabel* NomDeLaBase() const { return FNomDeLaBase; }
    QWidget* PanelHistorique() const { return FPanelHistorique; }
    QLabel* Version() const { return FVersion; }
    QPlainTextEdit* MemoApropos() const { return FMemoApropos; }
    QCheckBox* CheckBoxAfficherAPropos() const { return FCheckBoxAfficherAPropos; }
    static constexpr int cLongueurMaxCommentaire = 255;

    // Opens a box over the window (its owner); answers it.
    static TAboutBox* Montrer(QWidget* AOwner);
    // The box about the open base (mode 1 or 2).
    static TAboutBox* MontrerBase(QWidget* AOwner, const TDonneesAProposBase& ABase, int AModeAPropos = 1);
    // The box about the open base in mode 1 from the data DefinirDonneesAProposBase gives,
    // back once it is closed; nothing without a source.
    static void MontrerBaseModale(QWidget* AOwner);

protected:
    void hideEvent(QHideEvent* AEvent) override;

private:
    void BtnOKClick();
    void FormHide();

    TDonneesAProposBase FBase;
    bool FCacheTraite = false;
    int FModeAPropos;
    QLabel* FProduit;
    QLabel* FNotice;
    QLabel* FNomDeLaBase = nullptr;
    QWidget* FPanelHistorique = nullptr;
    QLabel* FVersion = nullptr;
    QPlainTextEdit* FMemoApropos = nullptr;
    QCheckBox* FCheckBoxAfficherAPropos = nullptr;
    TVqbsSkinButton* FBtnOk;
};

namespace textes_apropos {
inline constexpr const char16_t* SAPropos = u"A propos";
inline constexpr const char16_t* SFermer = u"Fermer";
inline constexpr const char16_t* SAproposDeLaBase = u"A propos de la base";
inline constexpr const char16_t* SKo = u" Ko";
inline constexpr const char16_t* SCommentaires = u"Pour toute information, veuillez contacter :";
inline constexpr const char16_t* STelephone = u"Tél :";
inline constexpr const char16_t* SFax = u"Fax :";
inline constexpr const char16_t* SEmail = u"E-mail :";
inline constexpr const char16_t* SSiteWeb = u"Site web :";

inline constexpr const char16_t* SVersionDeLaBase = u"Version de la base :";
inline constexpr const char16_t* SCommentaire = u"Commentaire sur la base ";
inline constexpr const char16_t* SMasquerCetteFenetre =
    u"Masquer cette fenêtre lors d'un \"Enregistrer sous\"";
// The project's own notice: who makes the program and under which terms it is used.
inline constexpr const char16_t* SNotice =
    u"TLX Serveur : le serveur des emplois du temps et de la vie scolaire d'un établissement.\n"
    u"Réalisé par l'équipe du projet TLX. Les noms d'autres produits cités dans le programme "
    u"appartiennent à leurs titulaires.";
} // namespace textes_apropos
