#pragma once
// The server's protection at work: the client addresses seen lately with their suspension
// state, and the moments the UDP presence limiter refused requests (saturations), read from the
// security settings holder's connection overview. It edits nothing but can release every
// suspended address at once.

#include "foundation/rtl/DateTime.h"
#include "transport/EvenementsPointAcces.h"

#include <QWidget>

#include <functional>
#include <vector>

struct IAdminParametresSecuriteClientServeur;
struct IServeur;
class QLabel;
class TTlxStringList;
class TVqbsSkinButton;

struct TypePointeurAffichageIPPosteConnecte {
    TDateTime Heure;
    uint32_t IP_1 = 0, IP_2 = 0, IP_3 = 0, IP_4 = 0;
    String IdentifiantMachine;
    bool EnBlackListe = false;
    uint32_t NombreSuspension = 0;
};

// The overview text's sections: "IPPosteConnecte" (six fields a record, each followed by ";"),
// "PosteConnecteIdentifie" (nothing shown), "DateHeureSaturation" (date and time items).
struct TSuiviConnexions {
    // Reads the sections of the text over the values kept; other names are ignored. A time or
    // count that does not convert raises the conversion error.
    void Lire(const String& ATexte);
    // The address records in the order of a sort key: 1 time, 2 address, 3 suspended first,
    // 4 most suspended first.
    std::vector<TypePointeurAffichageIPPosteConnecte> Adresses(int ACle) const;
    std::vector<TDateTime> Saturations() const;

    String IPPosteConnecte, PosteConnecteIdentifie, DateHeureSaturation;
};

namespace securite_controle {
// The reminder of the level and the title of the addresses' period; false outside 1..4.
bool TextesNiveau(int32_t ANiveau, QString& ARappel, QString& ATitre);
} // namespace securite_controle

class TFrameParamSecuControle : public QWidget {
public:
    // AServeur may be null: then nothing is followed and the release does nothing.
    TFrameParamSecuControle(IAdminParametresSecuriteClientServeur* AParametres, IServeur* AServeur,
                            QWidget* AParent = nullptr);
    ~TFrameParamSecuControle() override;

    void Actualiser();
    // "Débloquer les IP suspendues": the blacklist emptied, then a refresh.
    void ViderListeIPSuspendues();
    // The address list's sort key (1 to 4).
    void SetCleTri(int ACle);
    int CleTri() const { return FCleTri; }
    // Where a column of the address list starts in its viewport.
    int PositionColonneAdresses(const QString& AColonne) const;

    const std::vector<TypePointeurAffichageIPPosteConnecte>& Adresses() const { return FAdresses; }
    const std::vector<TDateTime>& Saturations() const { return FSaturations; }
    // The cell's text of an address row ("Heure", "IP", "État", "Nb. sus.").
    QString TexteAdresse(size_t ARang, int AColonne) const;
    QLabel* LabelRappel() const { return FRappel; }
    QLabel* TitreConnexions() const { return FTitreConnexions; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    // A click on a title of the address list sorts it on that column.
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    // The address and date columns take what the others leave of their list's width.
    void AjusterLargeurs();
    void SurClientsConnectes(TypeGenreChangementClientsConnectes, int32_t);
    void DeclarerColonnes();
    void TextesNiveau();

    IAdminParametresSecuriteClientServeur* FParametres;
    IServeur* FServeur;
    TSuiviConnexions FSuivi;
    std::vector<TypePointeurAffichageIPPosteConnecte> FAdresses;
    std::vector<TDateTime> FSaturations;
    int32_t FNiveau = 0;
    int FCleTri = 1;
    QLabel* FRappel;
    QLabel* FTitreConnexions;
    TTlxStringList* FListeIP;
    TTlxStringList* FListeSaturations;
};
