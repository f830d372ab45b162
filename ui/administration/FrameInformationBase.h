#pragma once
// The history of a base: the operations that built or changed it (creation, conversions,
// imports, merges, changes of school year, automatic placements...), newest first, one line
// each with its date, a picture telling whether it was automatic or made by hand, and a
// sentence; the hints tell which application did it. The texts are also what the about box
// shows of the base.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"
#include "tables/remaining/Type_InformationBase.h"
#include "ui/controls/VqFrame.h"

class QLabel;
class TVqSkinListe;
class TVqSkinPanel;
class TXiInformationBase;
struct TypeInformationBase;

// The sentence of an operation: its text, the version the base started from for a creation
// from an older base or a conversion, " Echec de l'opération :" in front of a failure and the
// complement after it.
String TexteOperation(TypeInfoBaseOperation AOperation, TypeInfoBaseResultatOperation AResultat,
                      const String& AComplement, const TypeInfoBaseVersion& ABaseInfo);
// "dd/mm/yyyy hh:mm"; empty for a date that is not positive.
String TexteDate(TDateTime ADate);
// "Effectué avec <title>"; empty without a title.
String TexteApplication(const TypeInfoBaseApplication& AApplicationInfo);

class TFrameBrvInformationBase : public TVqSkinFrame {
public:
    // The table is the base's, not the frame's.
    TFrameBrvInformationBase(QWidget* AOwner, const QString& ATitre, TXiInformationBase* ATable);

    TVqSkinPanel* PanelHistorique() const { return FPanel; }
    QLabel* LabelTitreHistorique() const { return FLabelTitre; }
    TVqSkinListe* ListeOperations() const { return FListe; }

    // The hints of a line (from 1) and a column ("1", "Image", "2").
    bool ListeOperationsSurAutoriserHint(int ALigne, const QString& ANomCol);
    QString ListeOperationsSurAccederHint(int ALigne, const QString& ANomCol);
    void PanelHistoriqueResize();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    // The row of a line (from 1); False when the line has none.
    bool Ligne(int ALigne, TypeInformationBase& ARecord) const;

    TXiInformationBase* FTable;
    TVqSkinPanel* FPanel = nullptr;
    QLabel* FLabelTitre = nullptr;
    TVqSkinListe* FListe = nullptr;
};

namespace textes_information_base {
inline constexpr const char16_t* STitreLabelHistorique = u"Opérations effectuées sur la base";
inline constexpr const char16_t* SHintFaitAvec = u"Effectué avec %s";
inline constexpr const char16_t* SOperationAutomatique = u"Opération automatique";
inline constexpr const char16_t* SOperationManuelle = u"Opération manuelle";
inline constexpr const char16_t* SEchec = u" Echec de l'opération :";
} // namespace textes_information_base
