// Each button of a titled menu shows its mouse-over picture while it is
// pointed at or focused from the keyboard.
(function () {
  var images = document.querySelectorAll('.titled-menu img[data-over]');
  Array.prototype.forEach.call(images, function (img) {
    var link = img.parentNode, normal = img.getAttribute('src'), over = img.getAttribute('data-over');
    // With twice-as-large pictures the picture sets swap too; the browser picks from the set.
    var normalSet = img.getAttribute('srcset'), overSet = img.getAttribute('data-over-srcset');
    // The button of the page being shown keeps its mouse-over picture.
    var pointed = false, focused = false, current = link.getAttribute('aria-current') === 'page';
    var preload = new Image();
    if (overSet) preload.srcset = overSet;
    preload.src = over;
    function show() {
      var on = pointed || focused || current;
      if (overSet) img.srcset = on ? overSet : normalSet;
      img.src = on ? over : normal;
    }
    // Swapped once the page has loaded, so the first picture's download is not cut off.
    if (current) window.addEventListener('load', show);
    link.addEventListener('mouseenter', function () { pointed = true; show(); });
    link.addEventListener('mouseleave', function () { pointed = false; show(); });
    link.addEventListener('focus', function () { focused = true; show(); });
    link.addEventListener('blur', function () { focused = false; show(); });
  });
})();
