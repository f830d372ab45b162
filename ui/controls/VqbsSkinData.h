#pragma once
// The skin of the control library: the elements and pictures of a skin file (the program's own
// format, in the Qt resources), the current colour set, the seven default fonts of the
// library's own controls, and the images the application registers.
//
// Choosing a colour set recolours every picture of the skin and every registered image from
// the set they were first given in (the reference set, in which they are drawn) to the new
// one, always starting again from the pictures as first loaded: quality does not degrade over
// successive changes. The controls that use the skin are told (IAbonneSkin) and repaint.

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/ObjetSkin.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QWidget;

class TVqbsSkinData;

// Told when the skin's colour set changes, and when the skin goes.
class IAbonneSkin {
public:
    virtual void SkinChangee(TVqbsSkinData* ASkin) = 0;
    virtual void SkinDetruite(TVqbsSkinData* ASkin) = 0;

protected:
    ~IAbonneSkin() = default;
};

// A named picture.
struct TImageNommee {
    QString Nom;
    QImage Image;
};
using TListeImages = std::vector<TImageNommee>;

class TVqbsSkinData {
public:
    TVqbsSkinData();
    ~TVqbsSkinData();
    TVqbsSkinData(const TVqbsSkinData&) = delete;
    TVqbsSkinData& operator=(const TVqbsSkinData&) = delete;

    // Reads the skin file (a resource path such as ":/tlx/peaux/standard/standard.peau") with
    // its elements and pictures; the fonts of its [polices] replace the defaults. EPeauInvalide
    // when the file or a picture it names cannot be read.
    void ChargerPeau(const QString& AChemin);
    bool PeauChargee() const { return !FObjets.empty(); }
    // The skin the library stands on: the standard skin, loaded on first use and given the
    // reference colour set. Controls without skin data take their sizes from it.
    static TVqbsSkinData& Standard();
    // The skin a control paints with when it is given none: the windows' skin once window mode
    // names it (so that every form, box and list of the console looks alike, in the colour set
    // chosen for the windows), else the standard skin. Null names none again; the caller keeps
    // the named skin alive until then.
    static TVqbsSkinData& ParDefaut();
    // The windows' skin when window mode named one, else null.
    static TVqbsSkinData* ParDefautNomme();
    static void DefinirParDefaut(TVqbsSkinData* ASkin);

    // The element of that name, or null.
    const TObjetSkin* ObjetSkin(const QString& ANom) const;
    // The element of that name; EPeauInvalide when the skin has none.
    const TObjetSkin& Objet(const QString& ANom) const;
    // The skin's pictures by name (null when none): the colours of the current set.
    const QImage* ImageSkin(const QString& ANom) const;
    TListeImages& ImagesSkin() { return FImagesSkin; }

    const TJeuxCouleurs& SkinJeuxCouleurs() const { return FSkinJeuxCouleurs; }
    // The first set given names the colours the pictures are drawn in and changes nothing;
    // every later one recolours from the pictures as they were then.
    void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);

    // The default font at position ANombre (modulo 128), made when missing.
    QFont& GetPolice(uint8_t ANombre);
    // The colour of that font (invalid: the font's own).
    QColor CouleurPolice(uint8_t ANombre) const;
    // That font's family, size, weight and slant given to AWidget (its font set only when it
    // changes) and, with ACouleur, its colour when it has one as AWidget's text colour.
    void DonnerPolice(QWidget& AWidget, uint8_t ANombre, bool ACouleur);

    // Registers an image under a name (names compared without regard to case, duplicates
    // kept); with ARecolorer it is first recoloured from AJeuSource (the reference set when
    // null) to the current set.
    void EnregistrerImage(QImage ABitmap, const QString& ANom, bool ARecolorer, const TJeuxCouleurs* AJeuSource);
    // The first image registered under the name, or null.
    QImage* ChercherImage(const QString& ANom);
    // Reads every registered image again from the program's resources (so that a change of the
    // colour-blind option shows) and recolours it to the current set.
    void RechargerImages();

    // Recolours the pictures of the lists from one set to another (the current one when
    // ACible is null). In the skin's own list a picture whose name holds "MASK" or "CI_" (any
    // case) keeps its colours; from a set to the same shades nothing changes. True when every
    // picture was recoloured; after a failure the remaining pictures are left as they are.
    bool RecolorerImages(const std::vector<TListeImages*>& ALists, const TJeuxCouleurs& AJeuSource,
                         const TJeuxCouleurs* AJeuCible, bool AUniquementJeu);
    // The single correspondence ACouleurSource -> ACouleurCible.
    static bool RecolorerCouleur(QImage& AImage, TColor ACouleurSource, bool AUniquementJeu, TColor ACouleurCible);
    static bool RecolorerCouleur(TListeImages& AImages, TColor ACouleurSource, bool AUniquementJeu,
                                 TColor ACouleurCible);

    void Abonner(IAbonneSkin* AAbonne);
    void Desabonner(IAbonneSkin* AAbonne);

private:
    std::map<QString, TObjetSkin> FObjets;
    TListeImages FImagesSkin;
    TJeuxCouleurs FSkinJeuxCouleurs;
    TJeuxCouleurs FJeuxCouleursOrigine;
    TListeImages FImagesSkinOrigine;
    std::map<uint8_t, QFont> FPolices;
    std::map<uint8_t, QColor> FCouleursPolices;
    TListeImages FImagesEnregistrees;
    std::unique_ptr<TListeImages> FImagesEnregistreesOrigine; // once the first set was given
    std::vector<IAbonneSkin*> FAbonnes;
};
