#pragma once
// The text form in which a message editor's state is stored as a resource:
//
//     object AideImport: TVqTraductionEditeur
//       Titre = 'Aide '#233'l'#232've'
//       Confirmation.Boutons = [VqBCancel, VqBOK]
//       TexteRiche =
//         '{\rtf1\ansi ...' +
//         '...}'
//     end
//
// Strings are quoted parts and #NNN character codes side by side, a "+" at the end of a line
// continuing them on the next; other values are numbers, names and sets of names.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

struct ETexteComposantInvalide : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TProprieteComposant {
    enum TGenre { Chaine, Nombre, Nom, Ensemble };
    QString Propriete;
    TGenre Genre = Nom;
    // The string, the number's digits or the name.
    QString Valeur;
    QStringList Elements;
};

struct TTexteComposant {
    QString NomObjet;
    QString Classe;
    // In the order of the text; properties of child objects are left out.
    std::vector<TProprieteComposant> Proprietes;
};

TTexteComposant LireTexteComposant(const QByteArray& ATexte);

// The title of a stored message read straight from its text, without building it: the string
// of the first "Titre = " line (a quoted part or a #code first); empty when there is none or the line is
// not well formed.
QString TitreDeTexteComposant(const QByteArray& ATexte);
