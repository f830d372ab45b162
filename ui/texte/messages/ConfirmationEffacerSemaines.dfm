object ConfirmationEffacerSemaines: TVqTraductionEditeur
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}'#10'\pard' +
    ' Effacer les semaines choisies de {\b toutes} les p\''e9riodes ?\' +
    'par'#10'\pard {\i Les cours plac\''e9s sur ces semaines restent en pl' +
    'ace.}\par'#10'}'
  Titre = 'Semaines'
  LargeurEditeur = 360
  HauteurEditeur = 90
  Confirmation.Possible = True
  Confirmation.Boutons = [VqBCancel, VqBOK]
  TypeCourant = VqConfirmation
end
