#pragma once
// Actions run after an article is read, for the articles that need them: each is
// re-armed (Init) before an article is converted, the conversion arms it (Activer) when the
// article it has just seen needs it, and it runs (Executer) once the article is created.

#include "foundation/rtl/Object.h"
#include "foundation/serialisation/Resultat.h"

class TBaseXi;

class TActionPostLectureArticle : public TObject {
    TLX_CLASS(TActionPostLectureArticle, TObject)
public:
    explicit TActionPostLectureArticle(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

    void Init() { FActif = false; }
    void Activer() { FActif = true; }
    // Executer when armed; an exception becomes the error "Exception
    // TActionPostLectureArticle.DoExecuter" followed by its message.
    void DoExecuter(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat);

    bool Actif() const { return FActif; }
    TBaseXi* BaseXi() const { return FBaseXi; }

protected:
    virtual void Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) = 0;

private:
    TBaseXi* FBaseXi;
    bool FActif = false;
};
